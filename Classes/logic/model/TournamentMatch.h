#pragma once

#include "Classes/logic/model/Duel.h"

#include <memory>

/// One solo run in a tournament.
struct TournamentMatch : qel::Record<TournamentMatch> {
    int64_t tournamentId = -1;
    int64_t serialNumber = -1;
    int64_t startTime = serverNow();
    LastMove lastMove{.time = 0};
    int markScore = 0; ///< The score to beat, marked on the progress bar.
    int topScore = 0;  ///< The tournament's best, at the bar's end.
    DiceResult roll;
    ScoreCard card;

    void resetDiceData() { roll.resetData(); }
    /// Fills the box, if there is such a box, and clears the roll.
    void recordMove(Box box, int score);
    bool isGameOver() const { return card.isFull(); }

    int getUpperSubScore() const { return card.getUpperSubTotal(); }
    int getUpperBonus() const { return card.getUpperBonus(); }
    int getUpperTotalScore() const { return card.getUpperTotalScore(); }
    int getLowerTotalScore() const { return card.getLowerTotalScore(); }
    int getTotalScore() const { return card.getTotalScore(); }

    /// How full the progress bar is, 0 to 100, when the mark score stands at `markPercent`.
    float calcScoreProgress(int markPercent) const;

    static void fields(auto& self, auto&& field) {
        field("tournamentId", self.tournamentId);
        field("serialNumber", self.serialNumber);
        field("startTime", self.startTime);
        field("myLastDicePos", self.lastMove.box);
        field("myLastDiceScore", self.lastMove.score);
        field("lastRollTime", self.lastMove.time);
        field("highScore", self.markScore);
        field("maxScore", self.topScore);
        field("curDiceData", self.roll);
        ScoreCard::fields(self.card, field);
    }
};

/// Keeps a run alive for a screen, also after it has expired.
using TournamentMatchPtr = std::shared_ptr<TournamentMatch>;
