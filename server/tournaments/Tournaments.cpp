/*
 * Runs the daily contest as a chain: opening a tournament stores it and sets a timer for its end,
 * and the end ranks the players, credits their prizes and opens the next one. The replies to
 * players are built from the newest stored tournament, so one must have been opened before they
 * are asked for. Prizes are credited at the end, but told later, by way of a flag on the standing.
 */
#include "server/tournaments/Tournaments.h"

#include "server/base/Timers.h"
#include "server/house/House.h"
#include "server/players/Wallet.h"
#include "server/tournaments/Runs.h"
#include "server/tournaments/Standings.h"

#include <fmt/chrono.h>

namespace server::tournaments {

// The date is taken in UTC: 86,400 seconds after the epoch gives 19700102. Later days give larger
// numbers, and current() relies on that order to find the newest.
Id idAt(Seconds time) {
    return std::stoll(fmt::format("{:%Y%m%d}", fmt::gmtime(time)));
}

Tournament current(World& world) {
    return world.db.find<Tournament>("TRUE ORDER BY id DESC LIMIT 1").value();
}

void open(World& world) {
    // Rounds up to the next midnight: with a day of 86,400 seconds, 100,000 gives (1 + 1) * 86,400
    // = 172,800, and a timer of 72,800. Exactly at midnight the result is a whole day ahead, so
    // the delay is not zero.
    Tournament tournament{.id = idAt(world.now), .endsAt = (world.now / kDay + 1) * kDay};
    world.db.save(tournament);
    setTimer(world, Alarm::TournamentEnd, tournament.id, tournament.endsAt - world.now);
    house::enterTournament(world, tournament.id);
}

void onEnd(World& world, Id tournamentId) {
    int rank = 0;
    for (Standing& standing : standings::ranking(world, tournamentId, 0, standings::kEveryone)) {
        // Ranks follow the order of the ranking, 1, 2, 3, so two standings do not share one even
        // when their scores are equal.
        standing.finalRank = ++rank;
        standing.prize = standings::prizeFor(world.catalog.game.tournamentPrizeConfig, rank);
        // A standing without a prize stays unflagged, and sendPrizes() passes it over.
        standing.prizeUntold = standing.prize > 0;
        world.db.save(standing);
        wallet::credit(world, standing.userId, Currency::Diamonds, standing.prize);
    }
    // The new id comes from the present time, so this has to run once the old day is over.
    open(world);
}

void sendSummary(Call& call) {
    const Tournament tournament = current(call);
    const Standing mine = standings::of(call, tournament.id, call.userId);
    S2CCurrentTournament reply;
    reply.tournamentId = tournament.id;
    reply.entryFee = call.config().tournamentEntryFee;
    reply.tournamentHighestScore = standings::scoreAtRank(call, tournament.id, 1);
    reply.myRank = standings::rankOf(call, mine);
    reply.myHighestScore = mine.score;
    reply.myPlayedCount = mine.runCount;
    reply.leftTime = static_cast<int>(tournament.endsAt - call.now);
    call.send(reply);
}

void sendPrizes(Call& call) {
    S2CTournamentPrize reply;
    for (Standing& standing : call.db.all<Standing>("userId = ? AND prizeUntold ORDER BY tournamentId", call.userId)) {
        TournamentPrizeItem& item = reply.tournamentPrizeItemList.emplace_back();
        item.tournamentId = standing.tournamentId;
        item.rank = standing.finalRank;
        item.prize = standing.prize;
        // Saved as told, so that the next call does not list this prize again.
        standing.prizeUntold = false;
        call.db.save(standing);
    }
    if (!reply.tournamentPrizeItemList.empty())
        call.send(reply);
}

void show(Call& call, const C2SCurrentTournament&) {
    sendSummary(call);
    runs::sendOpen(call);
}

} // namespace server::tournaments
