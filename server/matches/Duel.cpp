/*
 * Carries a two-player match from its first turn to the payout. Each play enters a box and passes
 * the turn, and the last one calls settle, which sets both results together, pays and counts.
 */
#include "server/matches/Duel.h"

#include "server/players/Stats.h"
#include "server/players/Wallet.h"
#include "server/social/Friends.h"

namespace server {
namespace {

MatchStatus counterpartOf(MatchStatus result) {
    switch (result) {
    case MatchStatus::Won: return MatchStatus::Lost;
    case MatchStatus::Lost: return MatchStatus::Won;
    case MatchStatus::GaveUp: return MatchStatus::OpponentGaveUp;
    case MatchStatus::TimedOut: return MatchStatus::OpponentTimedOut;
    default: return result;
    }
}

void countInStats(World& world, const Seat& seat) {
    auto stats = world.db.get<Stats>(seat.userId);
    if (isWin(seat.result))
        ++stats.wins;
    else if (seat.result == MatchStatus::Lost)
        ++stats.losses;
    else if (seat.result == MatchStatus::Draw)
        ++stats.ties;
    else
        ++stats.forfeits;
    if (seat.card.isFull())
        stats.addFullCard(seat.card.getTotalScore());
    world.db.save(stats);
}

} // namespace

void Duel::begin(World& world, Id firstId, Id secondId, int stakeEach) {
    id = world.nextSerial();
    stake = stakeEach;
    seats[0].userId = firstId;
    seats[1].userId = secondId;
    startedAt = movedAt = world.now;
}

void Duel::play(World& world, Box box) {
    turn.enter(seats[mover].card, box);
    seats[mover].lastBox = box;
    movedAt = world.now;
    mover = opposite(mover);
    // Side 0 moves first, so side 1 fills its card last. Only then does the turn pass to a player
    // whose card is full.
    if (!seats[mover].card.isFull())
        return;

    const int lead = seats[0].card.getTotalScore() - seats[1].card.getTotalScore();
    // Totals of 210 and 190 give a lead of 20 and side 0 wins. At a lead of 0 the side does not
    // matter, as the counterpart of a draw is a draw.
    settle(world, lead > 0 ? 0 : 1, lead == 0 ? MatchStatus::Draw : MatchStatus::Won);
}

void Duel::settle(World& world, Side side, MatchStatus result) {
    seats[side].result = result;
    seats[opposite(side)].result = counterpartOf(result);
    movedAt = world.now;
    for (const Seat& seat : seats) {
        // With a stake of 95 each, a winner gets 190, a loser 0, and each side of a draw its own
        // 95.
        const int64_t stakesWon = isWin(seat.result) ? 2 : isLoss(seat.result) ? 0 : 1;
        wallet::credit(world, seat.userId, Currency::Gold, stakesWon * stake);
        countInStats(world, seat);
    }
    friends::noteMatch(world, seats[0].userId, seats[1].userId);
}

} // namespace server
