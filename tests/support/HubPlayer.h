#pragma once

#include "tests/support/Journey.h"

// Getting around the hub and the logins by taps.
namespace test {

inline constexpr auto kGold = "ImageView_HeadBack/Label_Gold";

/// Waits for the hub, and closes the announcement and the offer of the tutorial that greet a new player.
Phone& reachHub(Phone& phone);

/// From the hub to the choice of logins.
Phone& logOut(Phone& phone);
/// From the choice of logins; it returns when the form has been sent.
Phone& logInByEmail(Phone& phone, const std::string& email, const std::string& password);
/// From a fresh start to the hub of the local server's sample account, which has a long past.
Phone& logInAsVeteran(Phone& phone);

/// From the hub to the board of a new match for two players on this phone.
Phone& startLocalMatch(Phone& phone);
/// From the hub to the board of a new match against that player, for the stake of that chip.
Phone& startMatchWith(Phone& phone, const std::string& name, const std::string& chip = "ImageView_Bet100");

} // namespace test
