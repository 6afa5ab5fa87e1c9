#pragma once

#include "Classes/logic/rules/Dice.h"
#include "Classes/logic/rules/ScoreCard.h"

/// What five dice are worth. Client and server both score by these functions.
namespace rules {

inline constexpr int kFullHouseScore = 25;
inline constexpr int kSmallStraightScore = 30;
inline constexpr int kLargeStraightScore = 40;
inline constexpr int kFiveKindScore = 50;
inline constexpr int kMaxBonusRollPrice = 1024;

/// The sum of the dice that show this face.
int calculateNumber(const Dice& dice, int face);
/// The sum of all dice when at least `count` of them are equal, else 0.
int calculateSameKind(const Dice& dice, int count);
/// Three of one face and two of another, or five equal dice.
bool isFullHouse(Dice dice);
/// Whether `count` consecutive faces are present.
bool checkStraight(Dice dice, int count);
bool isFiveKind(const Dice& dice);

/// What the dice score in the box, without any bonus; 0 for an invalid box.
int categoryScore(const Dice& dice, Box box);
/// What goes into the box of this card: five equal dice earn 50 more once its five-of-a-kind box holds 50.
int calculateScore(const Dice& dice, Box box, const ScoreCard& card);

/// The diamond price of the next roll after `rollCount` rolls in this turn: free at first, then 1, 2, 4 and so on.
int bonusRollPrice(int rollCount, int freeRolls);

} // namespace rules
