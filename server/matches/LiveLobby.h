#pragma once

#include "Classes/logic/rules/Codes.h"
#include "Classes/protocol/LiveMessages.h"
#include "server/base/World.h"

namespace server {

/// A player's wish for a live match: a search for anyone, or a challenge to a friend.
struct LiveRequest {
    static constexpr auto kTable = "liveRequests";
    static constexpr Id kAnyone = 0;

    Id id = 0;
    Id userId = 0;
    Id friendId = kAnyone;
    int bet = 0;
    ChallengeAnswer answer = ChallengeAnswer::Pending;
    Id matchId = 0; ///< Once it is accepted.

    static void fields(auto& self, auto&& field) {
        field("userId", self.userId);
        field("friendId", self.friendId);
        field("bet", self.bet);
        field("answer", self.answer);
        field("matchId", self.matchId);
    }
};

/// The ways to start a live match.
namespace live {

/// Puts a challenge to a player, unless they are busy.
bool sendChallenge(World& world, Id challengerId, Id friendId, int bet);
/// A house player takes the request up, or it lapses.
void onRequestDue(World& world, Id requestId);

void search(Call& call, const C2SLiveMatchMe& request);
void pollSearch(Call& call, const C2SLiveMatchMeProgress& request);
void cancelSearch(Call& call, const C2SLiveMatchMeCancel& request);
void challenge(Call& call, const C2SLiveMatchFriend& request);
void pollChallenge(Call& call, const C2SLiveMatchFriendProgress& request);
void cancelChallenge(Call& call, const C2SLiveMatchFriendCancel& request);
void answerChallenge(Call& call, const C2SLiveMatchFriendAnswer& request);

} // namespace live
} // namespace server
