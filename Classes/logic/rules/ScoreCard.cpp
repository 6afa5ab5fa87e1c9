/*
 * Derives a player's totals from the thirteen stored box values. The extra 50 is first separated
 * from each value by `hasBonus50` and `getPlainScore`, and the section sums are then built from
 * the two parts, so that plain points and extra 50s are never counted twice.
 */
#include "Classes/logic/rules/ScoreCard.h"

#include <algorithm>
#include <span>

namespace {

// The sections split at `ThreeKind`, whose index is 6: six upper boxes, then the remaining seven.
constexpr auto kUpperBoxes = std::span(kAllBoxes).first<indexOf(Box::ThreeKind)>();
constexpr auto kLowerBoxes = std::span(kAllBoxes).subspan<indexOf(Box::ThreeKind)>();

int sumPlainScores(const ScoreCard& card, std::span<const Box> section) {
    int sum = 0;
    for (const Box box : section)
        sum += card.getPlainScore(box);
    return sum;
}

int sumBonuses(const ScoreCard& card, std::span<const Box> section) {
    const auto count = std::ranges::count_if(section, [&](Box box) { return card.hasBonus50(box); });
    return static_cast<int>(count) * ScoreCard::kFiveKindBonus;
}

} // namespace

bool ScoreCard::isBlank() const {
    return std::ranges::all_of(boxes, [](int value) { return value < 0; });
}

int ScoreCard::getTurnsLeft() const {
    return static_cast<int>(std::ranges::count(boxes, kEmpty));
}

// No other box can reach 50 on its own.
bool ScoreCard::hasBonus50(Box box) const {
    return box != Box::FiveKind && (*this)[box] >= kFiveKindBonus;
}

int ScoreCard::getPlainScore(Box box) const {
    // An empty box holds -1 and counts as 0. A large straight stored as 90 gives 40 here.
    return std::max((*this)[box], 0) - (hasBonus50(box) ? kFiveKindBonus : 0);
}

int ScoreCard::getUpperSubTotal() const {
    return sumPlainScores(*this, kUpperBoxes);
}

int ScoreCard::getLowerSubTotal() const {
    return sumPlainScores(*this, kLowerBoxes);
}

int ScoreCard::getUpperBonus() const {
    // Extra 50s do not help to reach the threshold: sixes stored as 80 contribute 30 towards the
    // 63.
    return getUpperSubTotal() >= kUpperBonusThreshold ? kUpperBonus : 0;
}

int ScoreCard::getUpperBonus50() const {
    return sumBonuses(*this, kUpperBoxes);
}

int ScoreCard::getLowerBonus50() const {
    return sumBonuses(*this, kLowerBoxes);
}
