#pragma once

#include "server/base/World.h"

/// What a client asks while it is loading.
namespace server::startup {

void listServers(Call& call, const C2SGetServerList& request);
void checkVersion(Call& call, const C2SCheckVersion& request);
void describeServer(Call& call, const C2SGetServerInfo& request);

} // namespace server::startup
