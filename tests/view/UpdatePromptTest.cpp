/*
 * Raises update prompts over the start screen and presses their buttons by name. An optional
 * prompt must run its callback a single time and then go; a forced one must stay whatever is
 * pressed.
 */
#include "Classes/view/GameScreens.h"
#include "Classes/view/hub/UIUpdateVersion.h"
#include "tests/support/ScreenTest.h"

namespace test {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The prompt as it opens while the game is loading, when the busy indicator is the root screen.
class UpdatePrompt : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        realScreens.showStart("Loading...");
        play(0.1f);
    }

    static UIUpdateVersion* prompt() { return running()->findDialog<UIUpdateVersion>(); }
    static void press(const std::string& button) { tap(prompt()->get("ImageView_Back/" + button)); }

    GameScreens realScreens;
};

TEST_F(UpdatePrompt, TheOptionalOneOpensTheStoreAndLetsTheLoadingGoOnOnce) {
    int closings = 0;
    EXPECT_EQ(realScreens.offerUpdate([&] { ++closings; }), Screens::Prompt::Shown);
    // The second offer brings an empty callback and is turned away, so the first offer's callback
    // is the one that runs at closing.
    EXPECT_EQ(realScreens.offerUpdate({}), Screens::Prompt::AlreadyOpen);
    play(0.5f);
    press("Button_OK");
    // The prompt is looked up again here, with no time played since the first press, so a second
    // press must not count as another closing.
    press("Button_Cancel");
    play(0.5f);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(prompt());
    EXPECT_THAT(sandbox::journal(), Contains(HasSubstr("market://")));
}

TEST_F(UpdatePrompt, TheForcedOneNeverCloses) {
    realScreens.forceUpdate();
    realScreens.forceUpdate();
    play(0.5f);
    EXPECT_FALSE(prompt()->get("ImageView_Back/Button_Cancel").isVisible());
    press("ImageView_Head/Button_Close");
    press("Button_OK");
    play(1);
    EXPECT_EQ(running()->getChildPanelCount(), 1);
}

} // namespace
} // namespace test
