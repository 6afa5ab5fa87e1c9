#pragma once

#include "Classes/logic/model/TournamentMatch.h"

#include <string>
#include <vector>

/// My result in a past tournament.
struct TournamentHistory : qel::Record<TournamentHistory> {
    int64_t tournamentId = -1;
    int tournamentDate = 0;
    int score = 0;
    int rank = 0;
    int prize = 0;

    static void fields(auto& self, auto&& field) {
        field("tournamentId", self.tournamentId);
        field("tournamentDate", self.tournamentDate);
        field("score", self.score);
        field("rank", self.rank);
        field("prize", self.prize);
    }
};

/// One row of a leaderboard.
struct TournamentStanding : qel::Record<TournamentStanding> {
    int rank = 0;
    std::string userName;
    std::string portrait;
    int score = 0;

    /// The diamonds that this rank earns in a tournament.
    int getPrize() const;

    static void fields(auto& self, auto&& field) {
        field("rank", self.rank);
        field("userName", self.userName);
        field("portrait", self.portrait);
        field("score", self.score);
    }
};

enum class Leaderboard { Current, Global };

/// The current tournament, my open runs, my past results and the two leaderboards.
class Tournament : public qel::Record<Tournament> {
public:
    int64_t tournamentId = -1; ///< Its date, as the number YYYYMMDD.
    int entryFee = 0;          ///< In diamonds.
    int tournamentHighestScore = 0;
    int myHighestScore = 0;
    int myPlayedCount = 0;
    int leftTime = 0; ///< In seconds, when the server last told.
    int myCurRank = 0;
    int lastRunScore = 0;        ///< The total of the run that I completed last.
    int64_t lastFinishedRun = 0; ///< That run's serial number.

    void resetData() { *this = {}; }
    void recordFinishedRun(const TournamentMatch& run);

    const std::vector<TournamentMatchPtr>& getTournamentMatches() const { return m_runs; }
    TournamentMatchPtr addTournamentMatch(int64_t runTournamentId, int64_t serialNumber);
    TournamentMatchPtr getTournamentMatch(int index) const;
    TournamentMatchPtr getTournamentMatchByID(int64_t serialNumber) const;
    void removeTournamentMatchByID(int64_t serialNumber);
    void clearTournamentMatches() { m_runs.clear(); }

    const std::vector<TournamentHistory>& getTournamentHistories() const { return m_history; }
    void addTournamentHistory(const TournamentHistory& row) { m_history.push_back(row); }
    const TournamentHistory* getTournamentHistory(int index) const;
    void clearTournamentHistories() { m_history.clear(); }

    const std::vector<TournamentStanding>& getTournamentStandings(Leaderboard board) const;
    void addTournamentStanding(const TournamentStanding& row, Leaderboard board);
    int getTournamentStandingCount(Leaderboard board) const;
    const TournamentStanding* getTournamentStanding(int index, Leaderboard board) const;
    /// Empties both leaderboards.
    void clearTournamentStandings();

    static void fields(auto& self, auto&& field) {
        field("tournamentId", self.tournamentId);
        field("entryFee", self.entryFee);
        field("tournamentHighestScore", self.tournamentHighestScore);
        field("myHighestScore", self.myHighestScore);
        field("myPlayedCount", self.myPlayedCount);
        field("leftTime", self.leftTime);
        field("myCurRank", self.myCurRank);
        field("activeMatches", self.m_runs);
    }

private:
    std::vector<TournamentMatchPtr> m_runs;
    std::vector<TournamentHistory> m_history;
    std::vector<TournamentStanding> m_currentStandings;
    std::vector<TournamentStanding> m_globalStandings;
};
