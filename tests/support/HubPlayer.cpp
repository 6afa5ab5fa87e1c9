/*
 * Takes a phone from one screen to the next by taps, each helper starting where another can leave
 * off: logOut ends on the screen where logInByEmail begins.
 */
#include "tests/support/HubPlayer.h"

#include "BuildSettings.h"
#include "tests/support/BoardPlayer.h"

namespace test {

Phone& reachHub(Phone& phone) {
    // Longer than the hub waits before it offers the tutorial.
    constexpr int kQuietPolls = 10;
    constexpr double kFoldAwayTime = 0.5;
    phone.await("Cubehall.csb");
    int quietPolls = 0;
    waitUntil(phone, "a quiet hub", [&] {
        if (phone.shows("Button_Close"))
            phone.await("Button_Close").tap("Button_Close").wait(kFoldAwayTime);
        else
            return ++quietPolls == kQuietPolls;
        quietPolls = 0;
        return false;
    });
    return phone;
}

Phone& logOut(Phone& phone) {
    return phone.tap("Button_Settings").await("Button_Relogin").tap("Button_Relogin").await("EnterGame.csb");
}

Phone& logInByEmail(Phone& phone, const std::string& email, const std::string& password) {
    phone.tap("Button_LoginWithEmail").await("TextField_Email");
    // Returns right after the tap on Enter, so the caller has to wait for the outcome.
    return phone.tap("TextField_Email").type(email).tap("TextField_Password").type(password).tap("Button_Enter");
}

Phone& logInAsVeteran(Phone& phone) {
    // The hub is awaited twice, since its windows can open again after the second login and would
    // cover the buttons.
    return reachHub(logInByEmail(logOut(reachHub(phone)), settings::kSampleEmail, settings::kSamplePassword));
}

Phone& startLocalMatch(Phone& phone) {
    return phone.tap("Button_StartNewGame").await("StartGame.csb").tap("Button_LocalGame").await("GameMatch.csb");
}

Phone& startMatchWith(Phone& phone, const std::string& name, const std::string& chip) {
    phone.tap("Button_StartNewGame").await("StartGame.csb").tap("Button_UserName").await("SearchUser.csb");
    return phone.tap(chip).tap("TextField_BuddyName").type(name).tap("Button_Search").await("GameMatch.csb");
}

} // namespace test
