#pragma once

#include "tests/support/Journey.h"

#include <functional>

// Playing by taps on whichever dice board a phone shows.
namespace test {

inline constexpr int kTurns = 13;

/// The number that a widget shows.
[[nodiscard]] inline int number(Phone& phone, const std::string& path) {
    return std::stoi(phone.text(path));
}

/// Lets game time pass until the condition holds; throws after two minutes.
void waitUntil(Phone& phone, const std::string& what, const std::function<bool()>& condition);

/// Whether that widget shows and can be tapped.
[[nodiscard]] bool isEnabled(Phone& phone, const std::string& path);

/// Waits until Roll is on, rolls, and waits for the dice to land and any celebration to close.
void rollDice(Phone& phone);

/// Plays the dice that lie there in some open box.
int playAnyBox(Phone& phone);

/// Rolls once and plays the open box that scores most. It returns, with the points that the box showed, as soon as the
/// move has been taken; the total may still be counting.
int playTurn(Phone& phone);

} // namespace test
