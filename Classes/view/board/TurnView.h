#pragma once

#include "Classes/logic/model/DiceResult.h"

/// What a board needs of the record being played: the roll in progress and the card that it will be scored on.
struct TurnView {
    DiceResult& roll;
    const ScoreCard& card;

    [[nodiscard]] bool hasRolled() const { return roll.rollCount > 0; }
    /// What the roll would put into that box, an extra 50 included.
    [[nodiscard]] int calculateScore(Box box) const { return rules::calculateScore(roll.dice, box, card); }
};
