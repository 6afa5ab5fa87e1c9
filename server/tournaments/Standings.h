#pragma once

#include "Classes/protocol/TournamentMessages.h"
#include "server/base/World.h"

namespace server {

/// A player's part in one tournament, or their line of the all-time leaderboard.
struct Standing {
    static constexpr auto kTable = "standings";
    /// Takes a tournament id's place for the all-time leaderboard.
    static constexpr Id kAllTime = 0;

    Id id = 0;
    Id tournamentId = 0;
    Id userId = 0;
    int runCount = 0;
    int score = 0;     ///< The best; 0 until a run is finished.
    Id scoredAt = 0;   ///< A serial number: of equal scores, the earlier ranks higher.
    int finalRank = 0; ///< Once the tournament has ended.
    int prize = 0;     ///< The diamonds paid; on the all-time leaderboard, the highest prize so far.
    bool prizeUntold = false;

    static void fields(auto& self, auto&& field) {
        field("tournamentId", self.tournamentId);
        field("userId", self.userId);
        field("runCount", self.runCount);
        field("score", self.score);
        field("scoredAt", self.scoredAt);
        field("finalRank", self.finalRank);
        field("prize", self.prize);
        field("prizeUntold", self.prizeUntold);
    }
};

namespace standings {

inline constexpr int kEveryone = -1;

/// A blank one when the player has none.
[[nodiscard]] Standing of(World& world, Id tournamentId, Id userId);
/// From 1; 0 without a score.
[[nodiscard]] int rankOf(World& world, const Standing& standing);
/// The `count` standings after the `skipped` best.
[[nodiscard]] std::vector<Standing> ranking(World& world, Id tournamentId, int skipped, int count);
[[nodiscard]] int scoreAtRank(World& world, Id tournamentId, int rank);
[[nodiscard]] int prizeFor(const std::vector<TournamentPrizeConfigItem>& bands, int rank);
/// Keeps the score if it is the player's best there, and tells whether it is.
bool submit(World& world, Id tournamentId, Id userId, int score);

void showToday(Call& call, const C2SCurrentTournamentStandings& request);
void showAllTime(Call& call, const C2SGlobalTournamentStandings& request);
void showHistory(Call& call, const C2STournamentRecord& request);

} // namespace standings
} // namespace server
