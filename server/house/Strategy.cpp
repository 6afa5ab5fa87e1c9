/*
 * Plays dice by simple rules that look only at the current dice and the open boxes. playTurn
 * alternates throws with chooseHolds until the free rolls are used, and chooseBox then settles
 * where the dice count. finishTurn skips the holding and scores the dice as they lie.
 */
#include "server/house/Strategy.h"

#include "Classes/logic/rules/Scoring.h"

#include <algorithm>
#include <array>
#include <utility>

namespace server::house {
namespace {

constexpr Holds kHoldAll = {true, true, true, true, true};
constexpr int kSmallStraightLength = 4;

/// What a fair player expects from each box.
constexpr std::array<int, kBoxCount> kPar = {2, 5, 8, 11, 14, 17, 19, 11, 16, 22, 20, 8, 22};

bool completes(const Dice& dice, const ScoreCard& card, Box box) {
    return card.isOpen(box) && rules::categoryScore(dice, box) > 0;
}

/// One die for each face of the longest run.
Holds holdLongestRun(const Dice& dice) {
    Holds longest{};
    // For 2 3 3 4 6 the run from 2 holds one die each of 2, 3 and 4. The inner loop stops at the
    // first missing face, at the latest at 7, and of equally long runs the lowest stays.
    for (int first = 1; first <= kFaceCount; ++first) {
        Holds run{};
        for (int face = first; std::ranges::count(dice, face) > 0; ++face)
            run[std::ranges::find(dice, face) - dice.begin()] = true;
        if (std::ranges::count(run, true) > std::ranges::count(longest, true))
            longest = run;
    }
    return longest;
}

/// The commonest face; of equally common ones, the highest whose box is open.
Holds holdCommonestFace(const Dice& dice, const ScoreCard& card) {
    const int best = std::ranges::max(dice, {}, [&](int face) {
        // Compared in this order: with 3 3 5 5 1 the fives win, unless their box is filled and
        // that of the threes is open. `face - 1` relies on the first six boxes being those of the
        // faces.
        return std::tuple(std::ranges::count(dice, face), card.isOpen(static_cast<Box>(face - 1)), face);
    });
    Holds held{};
    std::ranges::transform(dice, held.begin(), [best](int face) { return face == best; });
    return held;
}

} // namespace

Holds chooseHolds(const Dice& dice, const ScoreCard& card) {
    if (completes(dice, card, Box::LargeStraight) || completes(dice, card, Box::FullHouse))
        return kHoldAll;

    const Holds run = holdLongestRun(dice);
    const Holds same = holdCommonestFace(dice, card);
    const auto runLength = std::ranges::count(run, true);
    const bool wantsStraight = card.isOpen(Box::SmallStraight) || card.isOpen(Box::LargeStraight);
    // A short run has to beat the equal dice by two: 1 2 3 5 5 keeps the fives, as 3 is not more
    // than 2 + 1, while 1 2 3 5 6 keeps the run.
    const bool isPromising = runLength >= kSmallStraightLength || runLength > std::ranges::count(same, true) + 1;
    return wantsStraight && isPromising ? run : same;
}

Box chooseBox(const Dice& dice, const ScoreCard& card) {
    return std::ranges::max(kAllBoxes, {}, [&](Box box) {
        // An open box outranks any filled one, so the card needs at least one open box. Among open
        // ones the gain over par decides: 18 against 17 beats 20 against 22.
        return std::pair(card.isOpen(box), rules::categoryScore(dice, box) - kPar[indexOf(box)]);
    });
}

Box playTurn(World& world, Turn& turn, const ScoreCard& card) {
    // Nothing is held at first, so the first throw rolls all dice.
    for (Holds held{}; turn.rollCount < world.config().freeRollMaxCount; held = chooseHolds(turn.dice, card))
        turn.throwDice(world.chance, held);
    return chooseBox(turn.dice, card);
}

Box finishTurn(World& world, Turn& turn, const ScoreCard& card) {
    if (turn.rollCount == 0)
        turn.throwDice(world.chance, {});
    return chooseBox(turn.dice, card);
}

} // namespace server::house
