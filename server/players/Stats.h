/*
 * Keeps the running totals of a user's matches, from which the averages and counts are worked out
 * on demand. Results and scores are counted apart: the four result counters make up the games
 * played, while the score fields change together in addFullCard.
 */
#pragma once

#include "server/base/Columns.h"

#include <algorithm>

namespace server {

/// How a user's matches have gone. Its id is the user's.
struct Stats {
    static constexpr auto kTable = "stats";
    Id id = 0;
    int wins = 0;
    int losses = 0;
    int ties = 0;
    int forfeits = 0;
    int fullCards = 0;
    int highestScore = 0;
    int lowestScore = 0;
    int64_t scoreSum = 0;

    [[nodiscard]] int gamesPlayed() const { return wins + losses + ties + forfeits; }
    // Divides by the full cards and not by the games played. Scores of 210 and 181 give 391 / 2,
    // cut down to 195.
    [[nodiscard]] int averageScore() const { return fullCards == 0 ? 0 : static_cast<int>(scoreSum / fullCards); }

    void addFullCard(int score) {
        highestScore = std::max(highestScore, score);
        // The first card sets the lowest score outright, as the initial 0 would otherwise stay the
        // minimum. This needs the old count, so fullCards is raised last.
        lowestScore = fullCards == 0 ? score : std::min(lowestScore, score);
        scoreSum += score;
        ++fullCards;
    }

    static void fields(auto& self, auto&& field) {
        field("wins", self.wins);
        field("losses", self.losses);
        field("ties", self.ties);
        field("forfeits", self.forfeits);
        field("fullCards", self.fullCards);
        field("highestScore", self.highestScore);
        field("lowestScore", self.lowestScore);
        field("scoreSum", self.scoreSum);
    }
};

} // namespace server
