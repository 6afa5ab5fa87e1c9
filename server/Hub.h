#pragma once

#include "Classes/protocol/AccountMessages.h"
#include "Classes/protocol/MatchMessages.h"
#include "server/base/World.h"

/// The polls through which a client learns of all that has happened without it.
namespace server::hub {

void poll(Call& call, const C2SGamblingProgress& request);
void listEverything(Call& call, const C2SGamblingAndTournamentInfo& request);
void pollNotices(Call& call, const C2SUserNotice& request);
void refresh(Call& call, const C2SFlushMainData& request);

} // namespace server::hub
