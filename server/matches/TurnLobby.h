#pragma once

#include "Classes/protocol/MatchMessages.h"
#include "server/base/World.h"

namespace server {

/// A person who has lately asked for a random opponent and got a house player. Its id is the user's.
struct Seeker {
    static constexpr auto kTable = "seekers";
    Id id = 0;
    int bet = 0;
    Seconds since = 0;

    static void fields(auto& self, auto&& field) {
        field("bet", self.bet);
        field("since", self.since);
    }
};

/// The ways to start a turn-based match.
namespace turns {

void inviteByName(Call& call, const C2SInviteOpponent& request);
void inviteById(Call& call, const C2SInviteOpponent2& request);
/// Invites the person who has been looking for such a match the longest, or else a house player.
void inviteAnyone(Call& call, const C2SMatchMe& request);

} // namespace turns
} // namespace server
