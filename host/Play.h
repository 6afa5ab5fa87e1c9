#pragma once

#include "host/CommandLine.h"

namespace host {

/// Runs the game until its window is closed, it quits or its script ends. False when it could not launch or its script
/// failed; throws when the device or the embedded server cannot start.
[[nodiscard]] bool play(PlayOptions options);

} // namespace host
