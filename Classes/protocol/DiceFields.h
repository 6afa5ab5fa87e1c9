#pragma once

#include <array>
#include <cstddef>

// Score cards, dice and holds travel as one key per element; these groups list those keys for any record.

inline constexpr std::array kBoxKeys = {"ones",          "twos",      "threes",   "fours",     "fives",
                                        "sixes",         "threeKind", "fourKind", "fullHouse", "smallStraight",
                                        "largeStraight", "fiveKind",  "chance"};
inline constexpr std::array kDiceKeys = {"firstDice", "secondDice", "thirdDice", "fourthDice", "fifthDice"};
inline constexpr std::array kHeldKeys = {"firstFixed", "secondFixed", "thirdFixed", "fourthFixed", "fifthFixed"};

/// The points in each box of a card, in card order; -1 while a box is empty.
using BoxValues = std::array<int, kBoxKeys.size()>;
using DiceFaces = std::array<int, kDiceKeys.size()>;
using HoldFlags = std::array<bool, kHeldKeys.size()>;

void elementFields(const auto& keys, auto& elements, auto&& field) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        field(keys[i], elements[i]);
}

void boxFields(auto& boxes, auto&& field) {
    elementFields(kBoxKeys, boxes, field);
}

void diceFields(auto& dice, auto&& field) {
    elementFields(kDiceKeys, dice, field);
}

void heldFields(auto& held, auto&& field) {
    elementFields(kHeldKeys, held, field);
}
