#pragma once

#include "Classes/view/base/EngineNames.h"

/// Makes a node swell and shrink for ever, to say that there is news. One that pulses already carries on.
void startPulse(Node& node);
/// Brings it to rest at its own size.
void stopPulse(Node& node);
