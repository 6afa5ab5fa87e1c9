/*
 * Takes a player in and out by each way the game offers: as a guest, by e-mail and through
 * Facebook. The name on the hub tells which account is in, and a restart tells whether it is
 * remembered. The journeys also run into the sign-up form's errors one after another.
 */
#include "tests/support/HubPlayer.h"

#include <gmock/gmock.h>

namespace test {
namespace {

constexpr auto kMyName = "ImageView_HeadBack/Label_Name";

/// Replaces what a field holds.
void fill(Phone& phone, const std::string& field, const std::string& text) {
    // One backspace for each byte held, written as a backslash and a b for the driver to turn into
    // a key. An empty field gets none.
    std::string backspaces;
    for (size_t count = phone.text(field).size(); count > 0; --count)
        backspaces += "\\b";
    phone.tap(field).type(backspaces + text);
}

TEST(LoginJourney, ANewPlayerReachesTheHubAsAGuestAndIsOfferedTheTutorialOnce) {
    Phone phone;
    phone.await("Announcement.csb").await("Button_Close").tap("Button_Close").await("MessageBox.csb");
    EXPECT_THAT(phone.text("Label_Info"), testing::HasSubstr("lesson"));
    reachHub(phone).expect(kMyName, "Guest1000").expect("Label_Gold", "2000").expect("Label_Diamond", "25");

    phone.restart().await("Cubehall.csb").wait(5).expect(kMyName, "Guest1000");
    // A single layout means that the hub stands alone, with neither announcement nor tutorial
    // offer over it.
    EXPECT_EQ(phone.dump().layouts.size(), 1);
}

TEST(LoginJourney, APlayerSignsUpLogsOutAndComesBackByEmail) {
    Phone phone({.height = 852});
    logOut(reachHub(phone)).tap("Button_LoginWithEmail").await("Button_Signup").tap("Button_Signup");
    // Each Enter meets the next check: empty fields, the address's form, the two passwords, and
    // last an address already taken. Mending one mistake at a time brings up each error in turn.
    phone.tap("Button_Enter").expect("Label_Error", "Please fill in every field.");
    fill(phone, "TextField_Email", "ada");
    // The spaces around the name must be gone when the hub shows it.
    fill(phone, "TextField_Nickname", " Ada ");
    fill(phone, "TextField_Password", "lucky7");
    fill(phone, "TextField_Password2", "lucky77");
    phone.tap("Button_Enter").expect("Label_Error", "That doesn't look like an e-mail address.");
    fill(phone, "TextField_Email", "veteran@example.com");
    phone.tap("Button_Enter").expect("Label_Error", "The two passwords are not the same.");
    fill(phone, "TextField_Password2", "lucky7");
    phone.tap("Button_Enter").wait(1).expect("Label_Error", "That e-mail address is already in use.");
    fill(phone, "TextField_Email", "ada@example.com");
    reachHub(phone.tap("Button_Enter")).expect(kMyName, "Ada");

    logInByEmail(logOut(phone), "ada@example.com", "wrong").wait(1).expect("Label_Error", "That password isn't right.");
    phone.tap("Button_Back").await("EnterGame.csb").wait(1);
    // Spaces around the address must not keep the player out.
    reachHub(logInByEmail(phone, " ada@example.com ", "lucky7")).expect(kMyName, "Ada");
    reachHub(phone.restart()).expect(kMyName, "Ada");

    // The guest's account outlives the other logins and comes back under its old name.
    reachHub(logOut(phone).tap("Button_LoginGuest")).expect(kMyName, "Guest1000");
}

TEST(LoginJourney, FacebookLogsInFromTheSettingsAndFromTheLoginsAndIsRemembered) {
    Phone phone;
    reachHub(phone).tap("Button_Settings").await("Button_facebook").tap("Button_facebook").wait(2);
    reachHub(phone).expect(kMyName, "Robin Vale");
    reachHub(phone.restart()).expect(kMyName, "Robin Vale").tap("Button_Settings").await("Button_Relogin");
    // Once the account is linked, the settings no longer offer Facebook, so the next login goes
    // through the login screen.
    EXPECT_FALSE(phone.shows("Button_facebook"));

    phone.tap("Button_Relogin").await("EnterGame.csb").tap("Button_facebook");
    reachHub(phone).expect(kMyName, "Robin Vale");
}

} // namespace
} // namespace test
