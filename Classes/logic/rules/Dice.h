#pragma once

#include <array>
#include <cstddef>

inline constexpr std::size_t kDiceCount = 5;
inline constexpr int kFaceCount = 6;

/// The faces of the five dice: 1 to 6, or 0 before the first roll of a turn.
using Dice = std::array<int, kDiceCount>;

/// Which dice stay as they are in the next roll.
using Holds = std::array<bool, kDiceCount>;
