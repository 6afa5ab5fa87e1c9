/*
 * Plays through the player pages on a test phone: a player's own status, e-mail binding,
 * statistics and gifts, and the same pages seen for somebody else. Each test makes its own Phone,
 * reaches the page from the hub or a match, and then works by chained taps, waits and
 * expectations. The small helpers take and hand on a Phone reference, so they fit anywhere in such
 * a chain. What a test checks depends on the steps before it, so the order of the lines matters.
 */
#include "tests/support/BoardPlayer.h"
#include "tests/support/HubPlayer.h"

#include <gtest/gtest.h>

namespace test {
namespace {

constexpr auto kShownName = "ImageView_Top/Label_Name";
constexpr auto kToast = "UIHints/Label_Text";

Phone& openMyStatus(Phone& phone) {
    return phone.tap("ImageView_HeadBack/ImageView_Portrait").await("PlayerStatus.csb");
}

/// Replaces a box's text and presses Enter.
Phone& enter(Phone& phone, const std::string& box, const std::string& text) {
    // Must be at least the length of whatever a box already holds, or old characters stay in front
    // of the new text. The longest one replaced here is the 19-character name.
    constexpr int kLongestText = 24;
    std::string keys;
    // The key is spelled as two characters, a backslash and a letter, and so is the Enter key
    // below; neither is a control character.
    for (int erased = 0; erased < kLongestText; ++erased)
        keys += "\\b";
    return phone.tap(box).type(keys + text + "\\n").wait(0.5);
}

// Awaits the box before tapping, so it can wrap the very tap that opens it. The second afterwards
// gives the confirmed action time to show.
Phone& confirm(Phone& phone) {
    return phone.await("MessageBox.csb").tap("Button_OK").wait(1);
}

TEST(PlayerJourney, NameAgeAndGenderAreCheckedAndKept) {
    Phone phone({.height = 852});
    openMyStatus(reachHub(phone)).expect("Combo_Gender/Label_Text", "Not given");
    // A name of blanks is refused: the shown name stays Guest1000 and a toast explains it.
    enter(phone, "TextField_Name", "  ").expect(kShownName, "Guest1000").await(kToast);
    enter(phone, "TextField_Name", "shit").expect("TextField_Name", "Guest1000");
    // The leading space is dropped and the end cut off: of 27 typed characters, the first 20 less
    // the space leave the 19 expected here.
    enter(phone, "TextField_Name", " Wilhelmina Wolkowitz-Moore").expect(kShownName, "Wilhelmina Wolkowit");
    enter(phone, "TextField_Age", "42");
    // Refused as an age; the 42 from the line before is what must be found after the restart.
    enter(phone, "TextField_Age", "101");

    // With the list open, a tap on another tab may only close the list. The status page must still
    // be there, or the next taps would miss.
    phone.tap("Combo_Gender").tap("ImageView_TabGift").wait(0.5);
    EXPECT_FALSE(phone.shows("ListView_Down"));
    ASSERT_TRUE(phone.shows("PlayerStatus.csb"));
    phone.tap("Button_Down").tap("ListView_Down/Panel_Item#2").wait(3).shot("edited");

    // The app is killed rather than closed, so the name, age and gender have to come from what was
    // already saved.
    openMyStatus(reachHub(phone.killAndRestart())).expect("TextField_Name", "Wilhelmina Wolkowit");
    phone.expect("TextField_Age", "42").expect("Combo_Gender/Label_Text", "Male");
}

TEST(PlayerJourney, ABoundEmailAndItsChangedPasswordLogIn) {
    Phone phone;
    openMyStatus(reachHub(phone)).tap("Button_Bind").await("ChangePass.csb");
    enter(phone, "TextField_Email", "ada@example.com");
    enter(phone, "TextField_Password", "first");
    // The mismatched repeat brings a toast and leaves the form open, so the next line corrects
    // just that one box.
    enter(phone, "TextField_Password2", "frist").tap("Button_OK").await(kToast);
    enter(phone, "TextField_Password2", "first").tap("Button_OK").wait(1).expect("Label_Email", "ada@example.com");

    phone.tap("Button_Bind").await("ChangePass.csb").wait(1).expect("TextField_Email", "ada@example.com");
    // Once bound, the address is filled in but locked; only the password can be changed.
    EXPECT_FALSE(isEnabled(phone, "TextField_Email"));
    enter(phone, "TextField_Password", "second");
    enter(phone, "TextField_Password2", "second").shot("password").tap("Button_OK").wait(1);

    logOut(phone.tap("Button_Close").await("Cubehall.csb"));
    // Logging in with the second password proves the change, and the old guest name proves that it
    // is the same account.
    reachHub(logInByEmail(phone, "ada@example.com", "second")).expect("ImageView_HeadBack/Label_Name", "Guest1000");
}

TEST(PlayerJourney, ResettingTheStatisticsCostsDiamonds) {
    Phone phone;
    // Read before the reset, since the price is checked as a difference.
    const int diamonds = std::stoi(openMyStatus(logInAsVeteran(phone)).text("Label_Diamond"));
    phone.tap("ImageView_TabProfile").await("PlayerProfile.csb").expect("Label_WinRatio", "60.0%");
    confirm(phone.tap("Button_ResetStats")).expect("Label_GamePlayed", "0").expect("Label_WinRatio", "0.0%");
    phone.shot("reset").tap("ImageView_TabStatus").await("PlayerStatus.csb");
    phone.expect("Label_Diamond", std::to_string(diamonds - 20));
}

TEST(PlayerJourney, MyGiftsComeInPagesAndCanBeWatchedAndReturned) {
    Phone phone({.height = 852});
    openMyStatus(logInAsVeteran(phone)).tap("ImageView_TabGift").await("Template_MyGift").shot("gifts");
    // One page holds ten gifts; the rest are loaded by pulling, further down.
    EXPECT_EQ(phone.findAll("Template_MyGift").size(), 10);
    confirm(phone.tap("Button_ReturnFavor")).expect(kToast, "Your gift is on its way!");
    phone.wait(3).tap("Template_MyGift").wait(0.5).shot("replay").wait(4);

    // Far more pulls than 25 gifts need at ten a page, so the list surely reaches its end.
    for (int pull = 0; pull < 20; ++pull)
        phone.drag({320, 160}, {320, 600}).wait(1);
    // The giver may have answered with one more.
    EXPECT_NEAR(static_cast<double>(phone.findAll("Template_MyGift").size()), 25, 1);
}

TEST(PlayerJourney, AnotherPlayerIsSentAGiftAndTheShopLeadsBackToThem) {
    Phone phone;
    startMatchWith(reachHub(phone), "Oscar").wait(4).tap("ImageView_PortraitOther").await("PlayerStatus.csb");
    // A stranger's page shows neither an address nor a bind button, and the age can't be edited.
    // One expectation covers all three, so a failure doesn't tell which broke.
    EXPECT_FALSE(phone.shows("Label_Email") || phone.shows("Button_Bind") || isEnabled(phone, "TextField_Age"));
    phone.shot("stranger").tap("Button_AddFriend").await(kToast);
    phone.tap("ImageView_TabProfile").await("PlayerProfile.csb").expect(kShownName, "Oscar");
    EXPECT_FALSE(phone.shows("Button_ResetStats"));

    phone.tap("ImageView_TabGift").await("PlayerGift.csb").wait(1);
    confirm(phone.tap("Button_BuyGift").await("GiftShop.csb").tap("Template_Gift#8").tap("Button_Buy"));
    EXPECT_EQ(phone.findAll("Template_OppGift").size(), 1);

    // The crown has taken the last diamond.
    confirm(phone.tap("Button_BuyGift").await("GiftShop.csb").tap("Template_Gift#8").tap("Button_Buy"));
    // The second purchase can't be paid for, so confirming it opens the diamond shop. Closing that
    // must lead back to Oscar's gifts, still with a single gift.
    phone.await("Cubehall/Shop.csb").tap("Button_Close").await("PlayerGift.csb").expect(kShownName, "Oscar");
    EXPECT_EQ(phone.shot("back").findAll("Template_OppGift").size(), 1);
    phone.tap("Button_Close").await("GameMatch.csb");
}

} // namespace
} // namespace test
