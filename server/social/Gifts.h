#pragma once

#include "Classes/protocol/SocialMessages.h"
#include "server/base/World.h"

namespace server {

/// A gift that one player has given to another.
struct Gift {
    static constexpr auto kTable = "gifts";
    static constexpr Id kNone = -1;

    Id id = 0;
    Id kind = 0; ///< The gift's id in the catalogue.
    Id giverId = 0;
    Id receiverId = 0;
    Id matchId = kNone;
    Seconds givenAt = 0;
    bool listed = false; ///< The receiver has seen it among their gifts.
    bool played = false; ///< The receiver has seen it arrive on the board.

    static void fields(auto& self, auto&& field) {
        field("kind", self.kind);
        field("giverId", self.giverId);
        field("receiverId", self.receiverId);
        field("matchId", self.matchId);
        field("givenAt", self.givenAt);
        field("listed", self.listed);
        field("played", self.played);
    }
};

namespace gifts {

/// The kind of the last gift that the player has received in the match, as the caller knows it, or `Gift::kNone`.
[[nodiscard]] Id lastInMatch(Call& call, Id receiverId, Id matchId);
/// The kinds of the gifts that the caller's board has yet to play, oldest first, and only once.
[[nodiscard]] std::vector<Id> takeNewInMatch(Call& call, Id matchId);
/// Names the matches in which gifts wait for the caller.
void sendMarks(Call& call);
void onHouseReturns(World& world, Id giftId);

void give(Call& call, const C2SGiftGive& request);
void list(Call& call, const C2SGiftReceivedList& request);

} // namespace gifts
} // namespace server
