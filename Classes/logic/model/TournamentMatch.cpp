/*
 * Applies a move to a solo run and places its total on a progress bar with two scales, one up to
 * the mark score and one beyond it.
 */
#include "Classes/logic/model/TournamentMatch.h"

#include <algorithm>

void TournamentMatch::recordMove(Box box, int score) {
    if (isValidBox(box))
        card[box] = score;
    // The move is noted and the roll cleared even when the box is invalid and no score was
    // written.
    lastMove = {serverNow(), box, score};
    resetDiceData();
}

float TournamentMatch::calcScoreProgress(int markPercent) const {
    constexpr float kFull = 100;
    const auto mark = static_cast<float>(markPercent);
    const int total = getTotalScore();
    if (total < markScore)
        return mark * static_cast<float>(total) / static_cast<float>(markScore);

    // Used when the top score is not above the mark: any points fill the bar, none leave it at the
    // mark. With markPercent 70, mark 200 and top 300, a total of 100 gives 35 and a total of 250
    // gives 85.
    float beyondMark = total > 0 ? 1 : 0;
    if (topScore > markScore)
        beyondMark = static_cast<float>(total - markScore) / static_cast<float>(topScore - markScore);
    return mark + (kFull - mark) * std::min(beyondMark, 1.0f);
}
