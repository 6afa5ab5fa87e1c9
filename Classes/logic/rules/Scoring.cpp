/*
 * Turns five dice into points and prices additional rolls, without keeping any state.
 * `calculateScore` is the entry for a real card: it adds the possible extra 50 to what
 * `categoryScore` finds for the box, which in turn picks one of the pattern checks.
 */
#include "Classes/logic/rules/Scoring.h"

#include <algorithm>
#include <numeric>

namespace rules {
namespace {

int sum(const Dice& dice) {
    return std::accumulate(dice.begin(), dice.end(), 0);
}

int countFace(const Dice& dice, int face) {
    return static_cast<int>(std::ranges::count(dice, face));
}

} // namespace

int calculateNumber(const Dice& dice, int face) {
    return face * countFace(dice, face);
}

int calculateSameKind(const Dice& dice, int count) {
    // More than `count` equal dice also qualify, so five fours score 20 as three of a kind.
    const bool found = std::ranges::any_of(dice, [&](int face) { return countFace(dice, face) >= count; });
    return found ? sum(dice) : 0;
}

bool isFullHouse(Dice dice) {
    std::ranges::sort(dice);
    const auto [a, b, c, d, e] = dice;
    // After sorting, the equal dice stand at the two ends and the middle one must join either
    // side, as in 2 2 3 3 3.
    return a == b && d == e && (c == b || c == d);
}

bool checkStraight(Dice dice, int count) {
    std::ranges::sort(dice);
    int run = 1;
    for (std::size_t i = 1; i < dice.size() && run < count; ++i) {
        // A repeated face neither extends nor breaks the run: 1 2 2 3 4 still reaches 4. A gap
        // starts again at 1.
        if (dice[i] != dice[i - 1])
            run = dice[i] - 1 == dice[i - 1] ? run + 1 : 1;
    }
    return run >= count;
}

bool isFiveKind(const Dice& dice) {
    return std::ranges::all_of(dice, [&](int face) { return face == dice.front(); });
}

int categoryScore(const Dice& dice, Box box) {
    switch (box) {
    case Box::ThreeKind: return calculateSameKind(dice, 3);
    case Box::FourKind: return calculateSameKind(dice, 4);
    case Box::FullHouse: return isFullHouse(dice) ? kFullHouseScore : 0;
    case Box::SmallStraight: return checkStraight(dice, 4) ? kSmallStraightScore : 0;
    case Box::LargeStraight: return checkStraight(dice, 5) ? kLargeStraightScore : 0;
    case Box::FiveKind: return isFiveKind(dice) ? kFiveKindScore : 0;
    case Box::Chance: return sum(dice);
    // `Ones` has the value 0, so the face is one more than the box.
    default: return isUpperBox(box) ? calculateNumber(dice, static_cast<int>(box) + 1) : 0;
    }
}

int calculateScore(const Dice& dice, Box box, const ScoreCard& card) {
    // The card must be passed as it stood before this score is entered. A five-of-a-kind box that
    // is still empty or was given up with 0 earns nothing extra.
    const bool earnsBonus = card[Box::FiveKind] == kFiveKindScore && isFiveKind(dice);
    return categoryScore(dice, box) + (earnsBonus ? ScoreCard::kFiveKindBonus : 0);
}

int bonusRollPrice(int rollCount, int freeRolls) {
    if (rollCount < freeRolls)
        return 0;
    int price = 1;
    // With 3 free rolls the price is 1 after 3 rolls, 2 after 4 and 4 after 5. Stopping at the
    // maximum also keeps the doubling from overflowing.
    for (int bought = freeRolls; bought < rollCount && price < kMaxBonusRollPrice; ++bought)
        price *= 2;
    return price;
}

} // namespace rules
