/*
 * Keeps the player's open runs, past results and two leaderboards, and looks rows up by position
 * or serial number. Runs are handed out as shared pointers, so they outlive their removal here.
 * History and standing rows are handed out as plain pointers into the vectors, so they must not be
 * kept across an add or a clear.
 */
#include "Classes/logic/model/Tournament.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/model/Lookup.h"

int TournamentStanding::getPrize() const {
    const auto* band = ConfigMan::getInstance().getTournamentPrizeByRank(rank);
    // A rank outside every prize band earns nothing.
    return band ? band->prize : 0;
}

// Copies the total and serial number, so the run itself may be removed afterwards.
void Tournament::recordFinishedRun(const TournamentMatch& run) {
    lastRunScore = run.getTotalScore();
    lastFinishedRun = run.serialNumber;
}

// Does not look for an existing run with this serial number; a lookup by id would find only the
// first of two.
TournamentMatchPtr Tournament::addTournamentMatch(int64_t runTournamentId, int64_t serialNumber) {
    auto run = std::make_shared<TournamentMatch>();
    run->tournamentId = runTournamentId;
    run->serialNumber = serialNumber;
    m_runs.push_back(run);
    return run;
}

TournamentMatchPtr Tournament::getTournamentMatch(int index) const {
    const auto* run = itemAt(m_runs, index);
    return run ? *run : nullptr;
}

TournamentMatchPtr Tournament::getTournamentMatchByID(int64_t serialNumber) const {
    const auto found = std::ranges::find(m_runs, serialNumber, &TournamentMatch::serialNumber);
    return found != m_runs.end() ? *found : nullptr;
}

void Tournament::removeTournamentMatchByID(int64_t serialNumber) {
    // The lookup returns its own shared pointer, so the value compared stays intact while
    // std::erase moves elements. An unknown serial number gives null, which matches no run added
    // above.
    std::erase(m_runs, getTournamentMatchByID(serialNumber));
}

const TournamentHistory* Tournament::getTournamentHistory(int index) const {
    return itemAt(m_history, index);
}

const std::vector<TournamentStanding>& Tournament::getTournamentStandings(Leaderboard board) const {
    return board == Leaderboard::Global ? m_globalStandings : m_currentStandings;
}

void Tournament::addTournamentStanding(const TournamentStanding& row, Leaderboard board) {
    (board == Leaderboard::Global ? m_globalStandings : m_currentStandings).push_back(row);
}

int Tournament::getTournamentStandingCount(Leaderboard board) const {
    return static_cast<int>(getTournamentStandings(board).size());
}

const TournamentStanding* Tournament::getTournamentStanding(int index, Leaderboard board) const {
    return itemAt(getTournamentStandings(board), index);
}

void Tournament::clearTournamentStandings() {
    m_currentStandings.clear();
    m_globalStandings.clear();
}
