/*
 * Keeps the tournament, its leaderboards and the player's runs in step with the server. A run is
 * known by its serial number, and several runs can be held while one at most is on the board. Dice
 * are counted only for the board's run, whereas cards and scores are taken for any run held.
 * Replies about a run also report to m_rollRecount, which has to learn when its request has been
 * answered or a roll has gone uncounted.
 */
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/EventMan.h"
#include "Classes/protocol/TournamentMessages.h"

namespace {

/// Appends a page of a leaderboard, unless it does not follow the rows that are held.
void takeStandings(Tournament& tournament, Leaderboard board, const std::vector<TournamentStandingsItem>& page) {
    // With 20 rows held, a page that starts at rank 21 is added, while one that starts at 1 or 41
    // is dropped, as it would repeat rows or leave a gap. Only the first rank is checked. The
    // event is raised either way.
    if (!page.empty() && page.front().rank == tournament.getTournamentStandingCount(board) + 1) {
        for (const TournamentStandingsItem& item : page) {
            TournamentStanding row;
            row.rank = item.rank;
            row.userName = item.userName;
            row.portrait = item.portrait;
            row.score = item.score;
            tournament.addTournamentStanding(row, board);
        }
    }
    EventMan::raise(kEventTypeTournamentStandings);
}

// The serial number alone decides whether the run is held, so hearing of a run twice adds no
// second one. The tournament id is used only for a new run.
TournamentMatchPtr findOrAddRun(Tournament& tournament, int64_t tournamentId, int64_t serialNumber) {
    const TournamentMatchPtr run = tournament.getTournamentMatchByID(serialNumber);
    return run ? run : tournament.addTournamentMatch(tournamentId, serialNumber);
}

} // namespace

void LogicMan::onPrtcCurrentTournament(const S2CCurrentTournament& reply) {
    Tournament& tournament = m_player.tournament;
    tournament.tournamentId = reply.tournamentId;
    tournament.entryFee = reply.entryFee;
    tournament.tournamentHighestScore = reply.tournamentHighestScore;
    tournament.myHighestScore = reply.myHighestScore;
    tournament.myPlayedCount = reply.myPlayedCount;
    tournament.myCurRank = reply.myRank;
    tournament.leftTime = reply.leftTime;
    // This is the copy that LogicMan::update counts down; tournament.leftTime keeps the value as
    // the server sent it.
    m_tournamentLeftTime = reply.leftTime;
    EventMan::raise(kEventTypeTournamentInfo);
}

void LogicMan::onPrtcCurrentTournamentStandings(const S2CCurrentTournamentStandings& reply) {
    // My rank is taken even when the page itself is dropped.
    m_player.tournament.myCurRank = reply.myRank;
    takeStandings(m_player.tournament, Leaderboard::Current, reply.tournamentStandings);
}

void LogicMan::onPrtcGlobalTournamentStandings(const S2CGlobalTournamentStandings& reply) {
    takeStandings(m_player.tournament, Leaderboard::Global, reply.tournamentStandings);
}

// Runs that the list leaves out have closed on the server.
void LogicMan::takeListedRuns(const std::vector<TournamentDataItem>& items) {
    Tournament& tournament = m_player.tournament;
    // Walks over a copy, because removing a run changes the list itself. With runs 1 and 2 held
    // and 2 and 3 listed, run 1 is removed, run 2 loses its dice and run 3 is added afterwards.
    for (const TournamentMatchPtr& run : std::vector(tournament.getTournamentMatches())) {
        if (std::ranges::none_of(
                items, [&](const TournamentDataItem& item) { return item.serialNumber == run->serialNumber; }))
            tournament.removeTournamentMatchByID(run->serialNumber);
        else
            run->resetDiceData();
    }
    for (const TournamentDataItem& item : items)
        findOrAddRun(tournament, item.tournamentId, item.serialNumber);
}

void LogicMan::onPrtcTournamentData(const S2CTournamentData& reply) {
    const TournamentMatchPtr run = findOrAddRun(m_player.tournament, reply.tournamentId, reply.serialNumber);
    run->markScore = reply.circleScore;
    run->topScore = reply.championScore;
    run->card.boxes = reply.boxes;
    // Has to run for each reply, since it also ends the recount. Moved into the condition below,
    // it would be skipped for a finished run or while a run is on the board, and rolling would
    // stay blocked.
    const bool isRecount = m_rollRecount.endsWith({.isRun = true, .id = run->serialNumber});
    if (run->isGameOver()) {
        m_player.tournament.removeTournamentMatchByID(run->serialNumber);
        EventMan::raise(kEventTypeTournamentExpire);
    } else if (!getCurTournamentMatch() && !isRecount) {
        // The run goes on the board only if none is there. The answer to a recount does not count
        // as opening one, as the player may have left the board meanwhile.
        m_curTournamentMatch = run->serialNumber;
        EventMan::raise(kEventTypeTournamentMatchStart);
    }
}

// The dice go to the board's run alone. A roll of another run that I hold was thrown on the server, but the board that
// would count it has been left, or was left when the rolls of its turn were told again.
void LogicMan::onPrtcTournamentRoll(const S2CTournamentRoll& reply) {
    const TournamentMatchPtr run = getCurTournamentMatch();
    if (!run || run->serialNumber != reply.serialNumber) {
        // A roll of a run that is not held is dropped without a recount.
        if (m_player.tournament.getTournamentMatchByID(reply.serialNumber))
            m_rollRecount.noteUncountedRoll();
        return;
    }
    run->roll.dice = reply.dice;
    // The reply carries no count, so each one adds a roll. After a recount has reset the run, two
    // retold rolls bring the count from 0 back to 2.
    ++run->roll.rollCount;
    saveData();
    EventMan::raise(kEventTypeTournamentDiceResult);
}

void LogicMan::onPrtcTournamentPartResult(const S2CTournamentPartResult& reply) {
    // Looked up among all the runs held, not just the board's, so a score still counts after the
    // player has left the board.
    const TournamentMatchPtr run = m_player.tournament.getTournamentMatchByID(reply.serialNumber);
    if (!run)
        return;
    run->recordMove(Box{reply.dicePosition}, reply.diceScore);
    saveData();
    EventMan::raise(kEventTypeTournamentScoreSent);
    if (!run->isGameOver())
        return;

    // The finished run is recorded before the event, so listeners find the record up to date. The
    // event gets a null pointer here, which they have to expect.
    m_player.tournament.recordFinishedRun(*run);
    EventMan::raise(GameOverEvent(nullptr));
}

void LogicMan::onPrtcTournamentRecord(const S2CTournamentRecord& reply) {
    for (const TournamentRecordItem& item : reply.tournamentRecords) {
        TournamentHistory row;
        row.tournamentId = item.tournamentId;
        row.tournamentDate = item.tournamentDate;
        row.score = item.score;
        row.rank = item.rank;
        row.prize = item.prize;
        m_player.tournament.addTournamentHistory(row);
    }
    EventMan::raise(kEventTypeTournamentHistory);
}

void LogicMan::onPrtcTournamentExpire(const S2CTournamentExpire& reply) {
    // A run that has closed may be the answer to the recount's request for it, and no rolls follow.
    m_rollRecount.endsWith({.isRun = true, .id = reply.serialNumber});
    // An expiry for a run that is not held raises no event, but by now it has ended a recount that
    // waited for that run.
    if (!m_player.tournament.getTournamentMatchByID(reply.serialNumber))
        return;
    m_player.tournament.removeTournamentMatchByID(reply.serialNumber);
    EventMan::raise(kEventTypeTournamentExpire);
}

void LogicMan::onPrtcCurrentTournamentList(const S2CCurrentTournamentList& reply) {
    // Only adds runs. Unlike takeListedRuns, it neither removes those left out nor resets any
    // dice.
    for (const int64_t serialNumber : reply.serialNumberList)
        findOrAddRun(m_player.tournament, reply.tournamentId, serialNumber);
    EventMan::raise(kEventTypePlayingGameChange);
}

void LogicMan::onPrtcTournamentPrize(const S2CTournamentPrize& reply) {
    // Awards are added behind those already waiting, and no event announces them.
    for (const TournamentPrizeItem& item : reply.tournamentPrizeItemList)
        m_tournamentAwards.push_back({item.tournamentId, item.rank, item.prize});
}

void LogicMan::onPrtcEnterGlobalStanding(const S2CEnterGlobalStanding& reply) {
    m_globalRankAwards.push_back(reply.rank);
}
