/*
 * Checks layers that cover a scene: whether they block touches, how they move in and out, and who
 * hears an indicator end. Time is stepped by hand, and the scene's list of children shows what has
 * been added or has removed itself.
 */
#include "engine/controls/ControlButton.h"
#include "framework/core/threads/Thread.h"
#include "framework/widgets/modal/IndicatorLayer.h"
#include "framework/widgets/modal/SlideModalLayer.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using namespace qel;

namespace {

struct ModalLayerTest : test::SceneTest {
    static constexpr Color kDim{0, 0, 0, 120};
    std::string stops;

    ModalLayerTest() { Thread::recordMainThreadId(); }

    void startIndicator(char name) {
        IndicatorLayer::start(nullptr, Node::create(), nullptr, true, kDim);
        // The listener is added after the start, so that it belongs to the indicator just started
        // and not to the one before.
        IndicatorLayer::addStopListener(
            this, [this, name](WEvent&) { stops += name; }, 0);
    }
};

TEST_F(ModalLayerTest, ItStopsTouchesOverABackgroundThatComesAndGoesWithIt) {
    int clicks = 0;
    add(makeRef<ControlButton>(nullptr, NineSlice::create(addPicture("button.png", kRed))))->setCallback([&] {
        ++clicks;
    });
    const auto modal = add(ModalLayer::create(kDim, true, false));
    stepSeconds(0.4f);
    modal->onEnterTransitionDidFinish();
    // The modal must come last, above its background; the three children are the button, the
    // background and the modal.
    EXPECT_EQ(scene().getChildren().back().get(), modal.get());
    EXPECT_EQ(scene().getChildren().size(), 3U);
    EXPECT_EQ(modal->getBg()->getOpacity(), 120);
    tap({10, 10});
    EXPECT_EQ(clicks, 0);

    modal->removeFromParent();
    tap({10, 10});
    EXPECT_EQ(clicks, 1);
    // The background has left together with its modal, so the button is alone again.
    EXPECT_EQ(scene().getChildren().size(), 1U);
}

TEST_F(ModalLayerTest, FlashAndSlideLayersComeInStayAndRemoveThemselves) {
    const auto flash = add(makeRef<FlashModalLayer>(kDim, 0.5f, 2.0f, 0.5f));
    const auto slideFlash = add(makeRef<SlideFlashModalLayer>(kDim, SlideFrom::Top, 0.5f, 2.0f, 0.5f));
    const auto slide = add(makeRef<SlideModalLayer>(kDim, SlideFrom::Left));
    // Before time passes the layers wait at their starting points: enlarged five times, one window
    // height up, and one window width to the left.
    EXPECT_EQ(flash->getScaleX(), 5);
    EXPECT_EQ(slideFlash->getPosition(), (Vec2{0, 1136}));
    EXPECT_EQ(slide->getPosition(), (Vec2{-640, 0}));
    stepSeconds(1.5f);
    EXPECT_NEAR(flash->getScaleX(), 0.97, 0.001);
    EXPECT_EQ(slideFlash->getPosition(), Vec2{});
    // The two flash layers leave by themselves, whereas this one was given no times and has to be
    // told.
    slide->quit();
    stepSeconds(1.1f);
    EXPECT_TRUE(scene().getChildren().empty());
}

TEST_F(ModalLayerTest, AStopListenerHearsTheEndOfItsOwnIndicatorOnly) {
    startIndicator('a');
    startIndicator('b');
    IndicatorLayer::setTimeout(1);
    IndicatorLayer::setTimeout(0.005f);
    stepSeconds(2);
    // Indicator b is still up two seconds after a timeout of 1 was set: the later 0.005 replaced
    // that timeout without ending b.
    EXPECT_EQ(stops, "a");
    IndicatorLayer::setTimeout(1);
    stepSeconds(1);
    EXPECT_EQ(stops, "ab");

    startIndicator('c');
    director().replaceScene(Scene::create());
    stepFrames();
    // Replacing the scene ends the indicator as well, and its listener is told.
    EXPECT_EQ(stops, "abc");
    EXPECT_FALSE(IndicatorLayer::isShowing());
}

} // namespace
