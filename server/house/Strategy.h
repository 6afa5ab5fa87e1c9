#pragma once

#include "server/matches/Turn.h"

/// How the server plays dice.
namespace server::house {

[[nodiscard]] Holds chooseHolds(const Dice& dice, const ScoreCard& card);
/// The open box in which the dice do best against what is usually scored there.
[[nodiscard]] Box chooseBox(const Dice& dice, const ScoreCard& card);

/// Uses the turn's free rolls and chooses its box.
[[nodiscard]] Box playTurn(World& world, Turn& turn, const ScoreCard& card);
/// Chooses a box for a player whose time is up, rolling only if they have not.
[[nodiscard]] Box finishTurn(World& world, Turn& turn, const ScoreCard& card);

} // namespace server::house
