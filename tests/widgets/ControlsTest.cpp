/*
 * Drives buttons, menus and a step slider with simulated drags, and checks clicks, reported steps
 * and drawn pixels. The button and the menu share one set of tolerance checks, which counts clicks
 * in the fixture.
 */
#include "framework/core/threads/Thread.h"
#include "framework/widgets/controls/ScrollControlButton.h"
#include "framework/widgets/controls/ScrollMenu.h"
#include "framework/widgets/controls/StepSlider.h"
#include "framework/widgets/controls/TouchPosMenu.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace qel;

namespace {

struct ControlsTest : test::SceneTest {
    std::string picture = addPicture("button.png", kRed, 200, 200);
    int clicks = 0;

    ControlsTest() { Thread::recordMainThreadId(); }

    RefPtr<MenuItem> makeItem() {
        auto item = MenuItem::create(picture, picture);
        // With the anchor at the lower left corner the item starts at its position, so the touch
        // points below can be read as offsets into the picture.
        item->setAnchorPoint({});
        item->setCallback([this] { ++clicks; });
        return item;
    }
    bool clicksOn(Vec2 from, Vec2 to) {
        drag(from, to);
        // Setting the count back to zero makes each check independent; two clicks from one drag
        // would also fail.
        return std::exchange(clicks, 0) == 1;
    }
    // A press may travel 9 units but not 11. Once the touch area is 100 by 50, x = 120 misses
    // although the picture is 200 wide, and going from 98 to 103 fails by leaving the area, not by
    // its length.
    void expectScrollTolerance(auto& control) {
        EXPECT_TRUE(clicksOn({50, 20}, {59, 20}));
        EXPECT_FALSE(clicksOn({50, 20}, {61, 20}));
        control.setTouchSize({100, 50});
        EXPECT_FALSE(clicksOn({120, 10}, {120, 10}));
        EXPECT_FALSE(clicksOn({98, 10}, {103, 10}));
        EXPECT_TRUE(clicksOn({90, 10}, {90, 10}));
    }
};

TEST_F(ControlsTest, AScrollButtonGivesUpAPressThatTravels) {
    const auto button = add(ScrollControlButton::create(NineSlice::create(picture)));
    button->setAnchorPoint({});
    button->setCallback([this] { ++clicks; });
    expectScrollTolerance(*button);
}

TEST_F(ControlsTest, AScrollMenuGivesUpAPressThatTravelsAndSharesItsTouches) {
    const auto below = add(TouchPosMenu::createWithItem(MenuItem::create(picture, picture)));
    expectScrollTolerance(*add(ScrollMenu::createWithItem(makeItem())));
    // The menu underneath has seen the last touch end too, although the one above took the click.
    EXPECT_EQ(below->getLastTouchEnd(), (Vec2{90, 10}));
}

TEST_F(ControlsTest, ASliderStepsOnceAMoveAndSnapsToTheStepReached) {
    const std::string track = addPicture("track.png", kBlue, 300, 40);
    const std::string thumb = addPicture("thumb.png", kGreen, 40, 40);
    const auto slider = add(StepSlider::create(StepSliderOrientation::Horizontal, 4, track, thumb, thumb));
    std::vector<int> steps;
    slider->addEventListener(kEventTypeStepSliderChanged, this, [&] { steps.push_back(slider->getCurStep()); });

    drag({20, 20}, {70, 20});
    // The steps are 86.7 apart, so a drag of 50 reaches none and the thumb returns to the start,
    // where it covers x from 0 to 40.
    EXPECT_EQ(colorAt({5, 20}), kGreen);
    drag({20, 20}, {600, 20}, 1);
    EXPECT_THAT(steps, testing::ElementsAre(1, 2));
    // The thumb's centre can travel 300 - 40 = 260, split into three gaps for four steps. Step 2
    // is therefore at 20 + 2 * 260 / 3 = 193.3.
    EXPECT_NEAR(slider->getCurStepPos().x, 193.3, 0.1);
    EXPECT_EQ(colorAt({193, 20}), kGreen);
    EXPECT_EQ(StepSlider::create(StepSliderOrientation::Vertical, 1, track, thumb, thumb), nullptr);
}

} // namespace
