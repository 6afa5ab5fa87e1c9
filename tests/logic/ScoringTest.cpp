/*
 * Checks the dice scoring against a second, independent reckoning, then the score card's bonuses
 * and the price of extra rolls with fixed numbers. referenceScores turns one roll into the
 * expected points of every box, and the first test holds rules::calculateScore against it for all
 * possible rolls. Each roll is tried with three cards, because a card that already earned five of
 * a kind changes the result.
 */
#include "Classes/logic/rules/Scoring.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// The rules as a rule book would put them, from a tally of the faces.
std::array<int, kBoxCount> referenceScores(const Dice& dice) {
    std::array<int, 7> n{};
    int sum = 0;
    for (const int face : dice) {
        ++n.at(static_cast<std::size_t>(face));
        sum += face;
    }
    // Counts are matched exactly, so five equal dice give has(5) but not has(3) or has(2).
    const auto has = [&](int count) { return std::ranges::count(n, count) > 0; };
    const bool small = n[3] && n[4] && ((n[1] && n[2]) || (n[2] && n[5]) || (n[5] && n[6]));
    const bool large = n[2] && n[3] && n[4] && n[5] && (n[1] || n[6]);
    // The entries must stand in the order of indexOf, since the test looks them up by it.
    return {n[1],
            2 * n[2],
            3 * n[3],
            4 * n[4],
            5 * n[5],
            6 * n[6],
            has(3) || has(4) || has(5) ? sum : 0,
            has(4) || has(5) ? sum : 0,
            (has(3) && has(2)) || has(5) ? 25 : 0,
            small ? 30 : 0,
            large ? 40 : 0,
            has(5) ? 50 : 0,
            sum};
}

TEST(Scoring, AgreesWithTheRuleBookForEveryRollInEveryBox) {
    ScoreCard scratched;
    scratched[Box::FiveKind] = 0;
    ScoreCard earned;
    earned[Box::FiveKind] = 50;

    for (int roll = 0; roll < 7776; ++roll) {
        // The roll number is read as five digits to base 6, so 0 gives five ones and 7775 five
        // sixes.
        const Dice dice = {roll % 6 + 1, roll / 6 % 6 + 1, roll / 36 % 6 + 1, roll / 216 % 6 + 1, roll / 1296 + 1};
        const auto expected = referenceScores(dice);
        const int bonus = expected[indexOf(Box::FiveKind)];
        for (const Box box : kAllBoxes) {
            const int plain = expected[indexOf(box)];
            ASSERT_EQ(rules::calculateScore(dice, box, {}), plain) << "roll " << roll << ", box " << indexOf(box);
            ASSERT_EQ(rules::calculateScore(dice, box, scratched), plain);
            // The bonus comes on top in every box, so five sixes put into Ones score 0 + 50.
            ASSERT_EQ(rules::calculateScore(dice, box, earned), plain + bonus);
        }
    }
}

TEST(Scoring, TheUpperBonusNeeds63WithoutExtraFifties) {
    ScoreCard card;
    // The 80 and the 75 each carry an extra 50, so the upper boxes count 2 + 6 + 9 + 0 + 15 + 30 =
    // 62. The five entries of -1 are the turns left.
    card.boxes = {2, 6, 9, 0, 15, 80, -1, -1, 75, -1, -1, 50, -1};
    EXPECT_EQ(card.getUpperSubTotal(), 62);
    EXPECT_EQ(card.getUpperBonus50(), 50);
    EXPECT_EQ(card.getUpperTotalScore(), 112);
    EXPECT_EQ(card.getLowerSubTotal(), 75);
    EXPECT_EQ(card.getLowerBonus50(), 50);
    EXPECT_EQ(card.getTurnsLeft(), 5);

    card[Box::Ones] = 3;
    EXPECT_EQ(card.getTotalScore(), 63 + 50 + 35 + 125);
}

TEST(Scoring, BonusRollsDoubleInPriceUpToTheCap) {
    // From a count of 3 on, the price is 2 to the power of rolls - 3, which gives 512 for 12 and
    // stays at 1024 from 13 on.
    for (const auto& [rolls, price] :
         std::map<int, int>{{0, 0}, {2, 0}, {3, 1}, {4, 2}, {12, 512}, {13, 1024}, {40, 1024}})
        EXPECT_EQ(rules::bonusRollPrice(rolls, 3), price) << rolls;
}

} // namespace
