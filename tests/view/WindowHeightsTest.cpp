/*
 * Opens tall screens at two window heights and measures where their widgets end up. Each test sets
 * the design resolution, opens a screen, plays a second so that it can settle, and then compares
 * world bounds, in which y grows upwards, with the window.
 */
#include "Classes/view/account/UIEmailLogin.h"
#include "Classes/view/account/UIPlayerStatus.h"
#include "Classes/view/account/UIUploadMenu.h"
#include "Classes/view/shop/UILottery.h"
#include "tests/support/ScreenTest.h"

using engine::Rect;

namespace test {
namespace {

constexpr float kWidth = 640;
constexpr float kMargin = 20;
constexpr float kShortestButton = 64;
/// The logo of the login background, a picture centred in the window, ends that far above the middle.
constexpr float kLogoBottomAboveMiddle = 48;

/// Screens that fill most of the window, laid out at its shortest and its tallest height.
class WindowHeights : public ScreenTest {
protected:
    // An ASSERT that fails at 852 leaves its test in the middle of the loop, so the tall height is
    // put back here and not at the end of a test.
    void TearDown() override {
        director().setDesignResolution({kWidth, kTallest});
        ScreenTest::TearDown();
    }

    static constexpr std::array kHeights = {852.0f, 1136.0f};
    static constexpr float kTallest = 1136;

    // The margin applies to the top and bottom alone; sideways a widget may touch the window's
    // edges. At height 852 with margin 20, y must lie between 20 and 832, and x between 0 and 640.
    static void expectInside(const ui::Widget& widget, float height, float margin = 0) {
        const Rect bounds = widget.getWorldBounds();
        EXPECT_GE(bounds.y, margin) << widget.getName() << " at " << height;
        EXPECT_LE(bounds.maxY(), height - margin) << widget.getName() << " at " << height;
        EXPECT_GE(bounds.x, 0) << widget.getName() << " at " << height;
        EXPECT_LE(bounds.maxX(), kWidth) << widget.getName() << " at " << height;
    }
};

TEST_F(WindowHeights, TheUploadMenusButtonsAreWholeAndLargeEnoughToTap) {
    for (const float height : kHeights) {
        // The height is set before the screen is created, so that the screen is laid out for it
        // from the start.
        director().setDesignResolution({kWidth, height});
        const auto status = open(UIPlayerStatus::create());
        status->onImgUpload();
        play(1);
        const UIUploadMenu* menu = status->findDialog<UIUploadMenu>();
        // The menu is dereferenced below, so the test has to stop here if the upload call opened
        // none.
        ASSERT_NE(menu, nullptr);
        for (const std::string button : {"Button_TakePhoto", "Button_ChoosePhoto", "Button_Cancel"}) {
            const ui::Widget& widget = menu->get("ImageView_Back/" + button);
            expectInside(widget, height, kMargin);
            EXPECT_GE(widget.getWorldBounds().height, kShortestButton) << button;
        }
    }
}

TEST_F(WindowHeights, TheWheelStandsOnItsFootWithItsTitleInView) {
    for (const float height : kHeights) {
        director().setDesignResolution({kWidth, height});
        const auto status = open(UIPlayerStatus::create());
        const auto lottery = UILottery::create();
        status->showDialog(lottery);
        play(1);
        expectInside(lottery->get("ImageView_Back/ImageView_Stand"), height, kMargin);
        expectInside(lottery->get("ImageView_Back/ImageView_TitleBack/ImageView_Title"), height, kMargin);
    }
}

TEST_F(WindowHeights, TheLoginFormLiesBetweenTheLogoAndTheBottom) {
    for (const float height : kHeights) {
        director().setDesignResolution({kWidth, height});
        const auto login = open(UIEmailLogin::create());
        play(1);
        const Rect head = login->get("ImageView_Back/ImageView_Head/ImageView_Title").getWorldBounds();
        // The highest top edge allowed is 426 + 48 = 474 at height 852 and 568 + 48 = 616 at
        // height 1136.
        EXPECT_LE(head.maxY(), height / 2 + kLogoBottomAboveMiddle) << height;
        expectInside(login->get("ImageView_Back"), height, kMargin);
    }
}

} // namespace
} // namespace test
