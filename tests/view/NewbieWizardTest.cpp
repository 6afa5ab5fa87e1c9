/*
 * Runs the tutorial's dice demonstration and looks at it twice, three seconds apart: first the
 * bonus dialog has to be open, then the player is invited to go on.
 */
#include "Classes/view/board/UISurprizeBonus50.h"
#include "Classes/view/tutorial/UINewbieWizard.h"
#include "tests/support/ScreenTest.h"

namespace test {
namespace {

using NewbieWizard = ScreenTest;

TEST_F(NewbieWizard, TheDemonstrationLinesUpFiveOfAKindAndThenOffersGO) {
    const auto wizard = open(UINewbieWizard::create());
    ui::Widget& back = wizard->get("ImageView_Back");
    ui::Widget& roll = back.get("ImageView_Bottom/Button_Roll");
    // Shown by hand so that the tap can reach it without playing what comes before.
    roll.setVisible(true);
    tap(roll);

    play(3);
    EXPECT_NE(wizard->findDialog<UISurprizeBonus50>(), nullptr);
    EXPECT_FALSE(back.get("ImageView_Tips/Button_GO").isShown());
    EXPECT_NEAR(back.get("ImageView_Dice5").getPosition().x, 585, 0.01);

    play(3);
    EXPECT_TRUE(back.get("ImageView_Tips/Button_GO").isShown());
    EXPECT_EQ(back.get("ImageView_Tips/Label_Text1").getVisibleText(), "Now it's your turn!");
}

} // namespace
} // namespace test
