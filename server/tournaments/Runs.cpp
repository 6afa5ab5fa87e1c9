/*
 * Plays the solo runs of a tournament, from paying the entry to ranking the finished card. `enter`
 * charges if needed and calls `start`; then `roll` and `play` alternate on the stored `Run` until
 * its card is full, when `finish` hands out the rewards. A run whose tournament is over before its
 * card is full has expired, so `show`, `roll` and `play` test for that before anything else. Each
 * request loads the run afresh, so a change to its turn or card lasts only if it is saved.
 */
#include "server/tournaments/Runs.h"

#include "server/players/Wallet.h"
#include "server/rewards/LuckCards.h"
#include "server/tournaments/Standings.h"
#include "server/tournaments/Tournaments.h"

namespace server::runs {
namespace {

/// The rank whose score the mark on a run's progress bar shows.
constexpr int kMarkedRank = 10;

// Gives the shared turn code the roll limit and the errors that apply in tournaments. The limit is
// named by a member pointer, so its value is not fixed here.
constexpr TurnRules kRules = {&GlobalConfigItem::gemRollMaxTimesInTournament, ServerError::TournamentRollError,
                              ServerError::TournamentRollNotYet, ServerError::TournamentPlayRepeat};

Run ownRun(Call& call, Id id) {
    // The owner is part of the query, so another player's run is answered with the same error as
    // one that does not exist.
    return required(call.db.find<Run>("id = ? AND userId = ?", id, call.userId), ServerError::GamblingNotExist);
}

// A full card never expires, so a finished run can still be shown after its tournament has ended.
bool hasExpired(World& world, const Run& run) {
    return !run.card.isFull() && run.tournamentId != tournaments::current(world).id;
}

void sendCard(Call& call, const Run& run) {
    S2CTournamentData reply;
    reply.tournamentId = run.tournamentId;
    reply.serialNumber = run.id;
    reply.championScore = standings::scoreAtRank(call, run.tournamentId, 1);
    reply.circleScore = standings::scoreAtRank(call, run.tournamentId, kMarkedRank);
    reply.boxes = run.card.boxes;
    call.send(reply);
}

S2CTournamentRoll makeRoll(const Run& run) {
    S2CTournamentRoll roll;
    roll.serialNumber = run.id;
    roll.dice = run.turn.dice;
    return roll;
}

// Covers the current tournament alone; open runs from earlier ones are left to `sendExpired`.
std::vector<Run> findOpen(Call& call) {
    return call.db.all<Run>("userId = ? AND closed = 0 AND tournamentId = ? ORDER BY id", call.userId,
                            tournaments::current(call).id);
}

// Closing the run keeps `sendExpired` from announcing it again. A direct request for such a run
// still comes here and gets the same message.
void expire(Call& call, Run& run) {
    run.closed = true;
    call.db.save(run);
    S2CTournamentExpire reply;
    reply.tournamentId = run.tournamentId;
    reply.serialNumber = run.id;
    call.send(reply);
}

/// Each prize of the all-time leaderboard is paid to a player only once.
void rewardAllTimeRank(Call& call) {
    // Read after `submit` has stored the new score, so the rank already reflects it.
    Standing standing = standings::of(call, Standing::kAllTime, call.userId);
    S2CEnterGlobalStanding reply;
    reply.rank = standings::rankOf(call, standing);
    const int prize = standings::prizeFor(call.catalog.allTimePrizes, reply.rank);
    // `standing.prize` holds the highest prize so far, and a better one is paid in full: after 20
    // diamonds, a rank worth 50 pays 50, not 30. Dropping back to a rank worth 20 and regaining it
    // pays nothing.
    if (prize <= standing.prize)
        return;
    standing.prize = prize;
    call.db.save(standing);
    wallet::credit(call, call.userId, Currency::Diamonds, prize);
    call.send(reply);
}

// Must run once for a run, when its card fills up, as it awards a luck card each time.
void finish(Call& call, const Run& run) {
    luck::award(call, call.userId, run.id, luck::EarnedIn::Run);
    luck::sendNewDraws(call);
    const int score = run.card.getTotalScore();
    standings::submit(call, run.tournamentId, call.userId, score);
    // The all-time rank can earn a prize only after a new personal best, so other scores skip the
    // check.
    if (standings::submit(call, Standing::kAllTime, call.userId, score))
        rewardAllTimeRank(call);
    wallet::tellChanges(call);
}

} // namespace

void start(Call& call) {
    Run run{.id = call.nextSerial(), .tournamentId = tournaments::current(call).id, .userId = call.userId};
    call.db.save(run);
    Standing standing = standings::of(call, run.tournamentId, call.userId);
    // `enter` reads this count to decide about the fee, so a run started free of charge by another
    // route counts as well.
    ++standing.runCount;
    call.db.save(standing);

    sendCard(call, run);
    tournaments::sendSummary(call);
}

std::vector<TournamentDataItem> listOpen(Call& call) {
    std::vector<TournamentDataItem> items;
    for (Run& run : findOpen(call)) {
        TournamentDataItem& item = items.emplace_back();
        item.tournamentId = run.tournamentId;
        item.serialNumber = run.id;
        item.boxes = run.card.boxes;
        run.turn.noteForgotten();
        // `noteForgotten` changes the turn, so the run must be saved for a later `show` to know of
        // it.
        call.db.save(run);
    }
    return items;
}

void sendOpen(Call& call) {
    S2CCurrentTournamentList reply;
    for (const Run& run : findOpen(call)) {
        // `findOpen` returns runs of one tournament, so each pass sets the same id.
        reply.tournamentId = run.tournamentId;
        reply.serialNumberList.push_back(run.id);
    }
    if (!reply.serialNumberList.empty())
        call.send(reply);
}

void sendExpired(Call& call) {
    // Today's open runs match this query too; `hasExpired` passes over them.
    for (Run& run : call.db.all<Run>("userId = ? AND closed = 0", call.userId)) {
        if (hasExpired(call, run))
            expire(call, run);
    }
}

void enter(Call& call, const C2SEnterTournament& request) {
    // The lobby has been open over midnight; the player should see what they enter.
    if (request.tournamentId != tournaments::current(call).id)
        return tournaments::sendSummary(call);
    // The first run in a tournament is free and each later one costs the fee. The count must be
    // read before `start` raises it.
    if (standings::of(call, request.tournamentId, call.userId).runCount > 0)
        wallet::charge(call, call.userId, Currency::Diamonds, call.config().tournamentEntryFee);
    wallet::tellChanges(call);
    start(call);
}

void show(Call& call, const C2STournamentData& request) {
    Run run = ownRun(call, request.serialNumber);
    if (hasExpired(call, run))
        return expire(call, run);
    sendCard(call, run);
    // The card goes out before the dice that belong to it. `retell` works on the stored turn,
    // hence the save after it.
    run.turn.retell(call, makeRoll(run));
    call.db.save(run);
}

void roll(Call& call, const C2STournamentRoll& request) {
    Run run = ownRun(call, request.serialNumber);
    if (hasExpired(call, run))
        return expire(call, run);
    // A run closed by expiry has already returned above, so a closed one here has a full card.
    require(!run.closed, kRules.noRollsLeft);
    run.turn.roll(call, kRules, request.held);
    call.db.save(run);
    call.send(makeRoll(run));
}

void play(Call& call, const C2STournamentPartResult& request) {
    Run run = ownRun(call, request.serialNumber);
    if (hasExpired(call, run))
        return expire(call, run);
    const auto box = static_cast<Box>(request.dicePosition);
    // The box number comes from the client, so this check has to precede `enter`, which writes to
    // the card.
    run.turn.requirePlayable(kRules, run.card, box);
    run.turn.enter(run.card, box);
    run.closed = run.card.isFull();
    call.db.save(run);

    S2CTournamentPartResult reply;
    reply.serialNumber = run.id;
    reply.dicePosition = request.dicePosition;
    // The score exists only after `enter` has filled the box.
    reply.diceScore = run.card[box];
    call.send(reply);
    // The client gets the score of its last box before any of the messages that `finish` sends.
    if (run.closed)
        finish(call, run);
}

} // namespace server::runs
