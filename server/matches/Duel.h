#pragma once

#include "Classes/logic/rules/MatchStatus.h"
#include "server/matches/Turn.h"

namespace server {

/// One player's side of a match.
struct Seat {
    Id userId = 0;
    ScoreCard card;
    Box lastBox = Box::None;
    MatchStatus result = MatchStatus::None;

    [[nodiscard]] int lastScore() const { return isValidBox(lastBox) ? card[lastBox] : ScoreCard::kEmpty; }

    static void fields(auto& self, auto&& field) {
        field("userId", self.userId);
        field("card", self.card);
        field("lastBox", self.lastBox);
        field("result", self.result);
    }
};

/// A seat of a match, 0 or 1. Side 0 moves first.
using Side = std::size_t;

inline constexpr std::array<Side, 2> kSides = {0, 1};

constexpr Side opposite(Side side) {
    return 1 - side;
}

/// What turn-based and live matches share: two players who take turns for a pot.
struct Duel {
    Id id = 0;
    int stake = 0; ///< What each has put into the pot.
    std::array<Seat, 2> seats;
    Side mover = 0;
    Turn turn;
    Seconds startedAt = 0;
    Seconds movedAt = 0;

    [[nodiscard]] bool isOver() const { return isFinished(seats[0].result); }
    [[nodiscard]] bool isMover(Id userId) const { return !isOver() && seats[mover].userId == userId; }
    [[nodiscard]] bool includes(Id userId) const { return seats[0].userId == userId || seats[1].userId == userId; }
    [[nodiscard]] Side sideOf(Id userId) const { return seats[0].userId == userId ? 0 : 1; }

    /// Numbers the match and seats its players.
    void begin(World& world, Id firstId, Id secondId, int stakeEach);
    /// Scores the mover's dice and passes the turn. The last box settles the match.
    void play(World& world, Box box);
    /// Ends the match with that result for one side and its counterpart for the other, pays out the pot and counts the
    /// match in both players' statistics.
    void settle(World& world, Side side, MatchStatus result);

    static void fields(auto& self, auto&& field) {
        field("stake", self.stake);
        field("seats", self.seats);
        field("mover", self.mover);
        field("turn", self.turn);
        field("startedAt", self.startedAt);
        field("movedAt", self.movedAt);
    }
};

/// The caller's match with that id; refuses the request when there is none.
template <std::derived_from<Duel> Match>
[[nodiscard]] Match ownMatch(Call& call, Id id) {
    const auto match = call.db.find<Match>(id);
    require(match && match->includes(call.userId), ServerError::GamblingNotExist);
    return *match;
}

/// Whether the two have ever sat at a match of that kind.
template <std::derived_from<Duel> Match>
[[nodiscard]] bool haveMet(World& world, Id one, Id other) {
    return world.db.contains<Match>("(seats_0_userId = ?1 AND seats_1_userId = ?2) OR "
                                    "(seats_0_userId = ?2 AND seats_1_userId = ?1)",
                                    one, other);
}

} // namespace server
