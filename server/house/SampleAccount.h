#pragma once

#include "server/base/World.h"

namespace server {

/// Creates the account of the settings `kSampleEmail` and `kSamplePassword`. It has weeks of play behind it, so that
/// its friends, gifts, chat and tournament history all run to several pages.
void createSampleAccount(World& world);

} // namespace server
