/*
 * Takes a newcomer through the tutorial, from the welcome and the offer to two guided turns
 * against a scripted opponent. The dice and the tips are fixed, so exact scores can be expected.
 * Other tests skip it and open it again from the help, once from the hub and once in the middle of
 * a match, to see that it starts anew and returns to where it was opened.
 */
#include "tests/support/HubPlayer.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

constexpr auto kTip = "ImageView_Back/Label_Title";
// Time for the dice to come to rest before the tip is read or a die is tapped.
constexpr double kRollSeconds = 1.5;

// The welcome lies in front of the offer and has to be closed first.
test::Phone& acceptTheOffer(test::Phone& phone) {
    phone.await("Announcement.csb").expect(kTip, "Welcome to Tumblevex!").tap("ImageView_Back/Button_Close");
    return phone.await("MessageBox.csb").tap("Button_OK").await("NewbieWizard.csb");
}

test::Phone& rollFiveOfAKind(test::Phone& phone) {
    phone.tap("Button_GO").await("GuideLayer.csb").tap("Button_Roll").await("Bonus50.csb");
    return phone.await("Button_OK").expect(kTip, "Beginner's luck!");
}

// The comparisons are strict, so rectangles that merely touch don't overlap: spans of 0 to 10 and
// 10 to 20 are apart.
bool overlap(const engine::Rect& one, const engine::Rect& other) {
    return one.x < other.maxX() && other.x < one.maxX() && one.y < other.maxY() && other.y < one.maxY();
}

/// Looks at the last arrow as it bobs: it stands under Return, reaches up to it and lies over no other button.
void expectTheArrowOnReturnAlone(test::Phone& phone) {
    constexpr float kBob = 40;
    // Five looks, 0.17 seconds apart, catch the arrow at different points of its movement. Each
    // look uses one dump, so that arrow and buttons are measured at the same moment.
    for (int look = 0; look < 5; ++look) {
        const test::Phone::Dump dump = phone.wait(0.17).dump();
        const auto find = [&](std::string_view name) {
            // The names are passed with their leading slash, so that a longer name with the same
            // ending isn't taken for them.
            return std::ranges::find_if(dump.widgets, [&](const auto& widget) { return widget.path.ends_with(name); });
        };
        const auto arrow = find("/ImageView_Arrow");
        const auto back = find("/Button_Return");
        // Asserted because the iterators are used below; a failure leaves only this helper, not
        // the test that called it.
        ASSERT_NE(arrow, dump.widgets.end());
        ASSERT_NE(back, dump.widgets.end());
        EXPECT_NEAR(arrow->rect.center().x, back->rect.center().x, 1);
        EXPECT_LE(arrow->rect.maxY(), back->rect.center().y + 1);
        // With y pointing up, maxY is the arrow's tip. For a button from 100 to 160, the tip may
        // lie between 100 - 40 - 1 = 59 and 130 + 1 = 131.
        EXPECT_GE(arrow->rect.maxY(), back->rect.y - kBob - 1);
        for (const test::Phone::Widget& widget : dump.widgets) {
            // Takes the part after the last slash; without a slash, rfind gives npos, which wraps
            // to 0 and keeps the whole path.
            const std::string name = widget.path.substr(widget.path.rfind('/') + 1);
            const bool isOtherButton = name.starts_with("Button_") && name != "Button_Return";
            EXPECT_FALSE(isOtherButton && overlap(arrow->rect, widget.rect)) << widget.path;
        }
    }
}

test::Phone& leaveBy(test::Phone& phone, const std::string& button) {
    return phone.tap(button).await("MessageBox.csb").tap("Button_OK");
}

TEST(TutorialJourney, LeadsFromTheFirstOfferThroughTwoTurnsBackToTheHub) {
    // A new Phone for each height, so the tutorial is offered afresh and its layout is checked on
    // a short and a tall screen.
    for (const int height : {852, 1136}) {
        SCOPED_TRACE(height);
        test::Phone phone({.height = height});
        rollFiveOfAKind(acceptTheOffer(phone)).tap("Button_OK");

        // None of these three is the box that the tutorial wants next, so the tip must stay as it
        // is.
        phone.tap("ImageView_Lower7Me").tap("Button_Roll").tap("Button_Return").expect(kTip, "Pick a box");
        EXPECT_FALSE(phone.shows("MessageBox.csb")) << "only what an arrow points at takes a tap";
        phone.tap("ImageView_Lower6Me").tap("Button_Play").await("Button_OK");
        // Five of a kind brings 50, and the opponent has already answered with 21 in the seventh
        // lower box.
        phone.expect("SpinNum_Me", "50").expect("SpinNum_Other", "21").expect("ImageView_Lower7Other/Label_Text", "21");

        phone.tap("Button_OK").tap("Button_Roll").wait(kRollSeconds);
        phone.tap("ImageView_DiceBack3").tap("ImageView_DiceBack1");
        // Only two of the three dice are held, so this roll must be ignored; it works after the
        // third is tapped.
        phone.tap("Button_Roll").expect(kTip, "Hold the good dice");
        phone.tap("ImageView_DiceBack2").tap("Button_Roll").wait(kRollSeconds).expect(kTip, "A small straight!");
        phone.tap("ImageView_DiceBack4").tap("Button_Roll").wait(kRollSeconds);
        phone.tap("ImageView_Lower5Me").tap("Button_Play").await("ImageView_Arrow");
        // The second turn adds 40 to the 50 of the first.
        phone.expect(kTip, "You're ready!").expect("SpinNum_Me", "90");
        expectTheArrowOnReturnAlone(phone);

        leaveBy(phone, "Button_Return").await("Cubehall.csb");
        EXPECT_THAT(phone.journal(), HasSubstr("\"NewbieGuide\""));
    }
}

TEST(TutorialJourney, StartsAfreshFromTheHelpAfterASkip) {
    test::Phone phone;
    rollFiveOfAKind(acceptTheOffer(phone));
    leaveBy(phone, "Button_Skip").await("Cubehall.csb");

    phone.tap("Button_Help").await("HelpPanel.csb").tap("Button_NewbieGuide").await("NewbieWizard.csb");
    // Three rolls and no dice on the table: nothing of the skipped round is left.
    phone.tap("Button_GO").await("GuideLayer.csb").expect(kTip, "Roll the dice").expect("Button_Roll/Label_Count", "3");
    EXPECT_FALSE(phone.shows("ImageView_Dice"));
}

TEST(TutorialJourney, ReturnsToTheMatchThatItWasOpenedFrom) {
    test::Phone phone;
    test::startMatchWith(test::reachHub(phone), "Oscar");
    phone.tap("Button_Help").await("HelpPanel.csb").tap("Button_NewbieGuide").await("NewbieWizard.csb");
    phone.tap("Button_GO").await("GuideLayer.csb").expect("Label_NameOther", "Player 2");
    // The opponent's name tells the boards apart: Player 2 belongs to the tutorial, and Oscar to
    // the match that must come back.
    leaveBy(phone, "Button_Skip").wait(1).await("GameMatch.csb").expect("Label_NameOther", "Oscar");
}

} // namespace
