#pragma once

#include "Classes/logic/rules/Box.h"
#include "Classes/protocol/DiceFields.h"

/// One player's thirteen boxes and what they add up to.
/// The extra 50 for a further five of a kind lies inside the value of the box in which it was scored.
struct ScoreCard {
    static constexpr int kEmpty = -1;
    static constexpr int kUpperBonus = 35;
    static constexpr int kUpperBonusThreshold = 63;
    static constexpr int kFiveKindBonus = 50;

    std::array<int, kBoxCount> boxes;

    ScoreCard() { resetData(); }

    /// The box must be valid.
    int& operator[](Box box) { return boxes.at(indexOf(box)); }
    int operator[](Box box) const { return boxes.at(indexOf(box)); }
    bool operator==(const ScoreCard&) const = default;

    /// Empties every box.
    void resetData() { boxes.fill(kEmpty); }

    /// Whether this is a box of the card and nothing has been scored in it.
    bool isOpen(Box box) const { return isValidBox(box) && (*this)[box] == kEmpty; }
    bool isBlank() const;
    bool isFull() const { return getTurnsLeft() == 0; }
    int getTurnsLeft() const;

    /// Whether the box's value includes an extra 50.
    bool hasBonus50(Box box) const;
    /// The box's value without an extra 50; 0 when it is empty.
    int getPlainScore(Box box) const;

    /// The section's sum without any bonus.
    int getUpperSubTotal() const;
    int getLowerSubTotal() const;
    int getUpperBonus() const;
    /// The sum of the section's extra 50s.
    int getUpperBonus50() const;
    int getLowerBonus50() const;
    int getUpperTotalScore() const { return getUpperSubTotal() + getUpperBonus50() + getUpperBonus(); }
    int getLowerTotalScore() const { return getLowerSubTotal() + getLowerBonus50(); }
    int getTotalScore() const { return getUpperTotalScore() + getLowerTotalScore(); }

    static void fields(auto& self, auto&& field) { boxFields(self.boxes, field); }
};
