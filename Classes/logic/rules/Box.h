#pragma once

#include <array>
#include <cstddef>

/// A box of the score card, which is also the category that it scores.
enum class Box {
    None = -1,
    Ones,
    Twos,
    Threes,
    Fours,
    Fives,
    Sixes,
    ThreeKind,
    FourKind,
    FullHouse,
    SmallStraight,
    LargeStraight,
    FiveKind,
    Chance,
};

inline constexpr std::size_t kBoxCount = 13;

/// Every box, in the order of the card.
inline constexpr std::array<Box, kBoxCount> kAllBoxes = {
    Box::Ones,     Box::Twos,      Box::Threes,        Box::Fours,         Box::Fives,    Box::Sixes,  Box::ThreeKind,
    Box::FourKind, Box::FullHouse, Box::SmallStraight, Box::LargeStraight, Box::FiveKind, Box::Chance,
};

/// A position that came over the wire can be any number.
constexpr bool isValidBox(Box box) {
    return box >= Box::Ones && box <= Box::Chance;
}

constexpr bool isUpperBox(Box box) {
    return box >= Box::Ones && box <= Box::Sixes;
}

/// The box's place on the card, 0 to 12.
constexpr std::size_t indexOf(Box box) {
    return static_cast<std::size_t>(box);
}
