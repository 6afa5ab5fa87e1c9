/*
 * Runs counters, frame animations, particles and edge stars on simulated time and checks what they
 * report, hold or draw. Effect files are written to a temporary folder, so each test states the
 * text that it loads.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "framework/core/threads/Thread.h"
#include "framework/widgets/effects/AnimationMan.h"
#include "framework/widgets/effects/StarEdge.h"
#include "framework/widgets/effects/TickDigit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace qel;

namespace {

struct EffectsTest : test::SceneTest {
    test::TempDir folder;

    EffectsTest() {
        Thread::recordMainThreadId();
        addPicture("red.png", kRed, 30, 10);
    }
    std::string fileWith(std::string_view text) { return folder.write("effect.plist", text); }
};

TEST_F(EffectsTest, ACounterEndsOnceOnItsTargetAndNeverPassesIt) {
    // Each pair holds a target and the number of frames by which it must be reached. A target of 7
    // needs no more than 7 frames, while the large ones take about the 60 frames of one second, in
    // either direction.
    for (const auto& [target, mostFrames] : {std::pair{7, 7}, {1000, 61}, {600, 61}, {-600, 61}, {1200, 61}}) {
        int ends = 0;
        int64_t furthest = 0;
        TickDigit counter;
        counter.addEventListener(kEventTypeTickDigitEnd, this, [&] { ++ends; });
        counter.addEventListener(kEventTypeTickDigitProgress, this,
                                 [&] { furthest = std::max(furthest, std::abs(counter.getValue())); });
        counter.start(target, 1000);
        stepFrames(3);
        // A second start towards the same target must not slow the count down: with 60000 in force
        // the target would be far off when the frames run out.
        counter.start(target, 60000);
        stepFrames(mostFrames - 3);
        EXPECT_EQ(counter.getValue(), target);
        // Progress events stop short of the target; arriving there is reported by the end event.
        EXPECT_LT(furthest, std::abs(target));
        stepFrames(10);
        EXPECT_EQ(ends, 1) << target;
    }
}

TEST_F(EffectsTest, FramesPlayInByteOrderAndTheAnimationIsCached) {
    const std::string file = fileWith("picture red.png\nframe f10 0 0 2 1\nframe f2 0 0 3 1\nframe f1 0 0 1 1\n");
    // The delay is set on the object from the first call and has to be there in the one from the
    // second, which shows that both are the same animation.
    AnimationMan::createAnimation(file)->setDelayPerFrame(1);
    const auto sprite = add(Sprite::create());
    sprite->runAction(animate(*AnimationMan::createAnimation(file)));
    // Byte order puts f1 before f10 before f2, and their widths are 1, 2 and 3. Looks at 0.9, 1.8
    // and 2.7 seconds each fall into a different one-second frame.
    for (const float width : {1.0f, 2.0f, 3.0f}) {
        stepSeconds(0.9f);
        EXPECT_EQ(sprite->getContentSize().width, width);
    }
    EXPECT_EQ(AnimationMan::createRandomAnimation(file)->getDelayPerFrame(), 0);
    EXPECT_EQ(AnimationMan::createAnimation("missing.plist"), nullptr);
}

TEST_F(EffectsTest, AMalformedEffectFileIsRefusedWithItsLine) {
    const auto expectRefused = [&](auto create, std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            // A new capture for each line keeps the message of an earlier line from satisfying
            // this check.
            const test::LogCapture log;
            EXPECT_EQ(create(fileWith("picture red.png\n" + line)), nullptr) << line;
            EXPECT_THAT(log.text(), testing::HasSubstr("effect.plist:2:"));
        }
    };
    expectRefused(ParticleSystem::create, {"count -1", "speed fast", "life", "wind 3", "picture none.png"});
    // The frame would end at 20 + 11 = 31 in a picture 30 wide, and the grid has a zero count.
    expectRefused(AnimationMan::createAnimation, {"frame a 20 0 11 1", "grid a 0 1"});
}

TEST_F(EffectsTest, ParticlesFlyAsTheirFileSaysAndThenAreGone) {
    const auto burst = add(ParticleSystem::create(fileWith("picture red.png\ncount 1\nlife 2\nangle 90\nspeed 100\n"
                                                           "gravity 100\nsize 20\n")));
    burst->setPosition({100, 100});
    burst->setTexture(addPicture("green.png", kGreen));
    stepSeconds(1);
    // After one second the particle is 100 to the right, from its speed, and 100 / 2 = 50 down,
    // from gravity: (100, 100) becomes (200, 50). Angle 90 thus points right.
    EXPECT_EQ(colorAt({200, 50}), kGreen);
    stepSeconds(1.1f);
    EXPECT_TRUE(burst->isFinished());
    EXPECT_EQ(director().recordFrame().commands.size(), 1U);
}

TEST_F(EffectsTest, StarsTwinkleOnTheEdgeAtTheirRateUntilTheNodeIsRemoved) {
    const auto node = add(Node::create());
    node->setContentSize({200, 100});
    StarEdge::getInstance().addNode(node, "red.png", 4, 12, 3, 2.1f);
    // A node keeps its first settings. With these later ones stars would show before 0.3 seconds
    // and be more than 4 in the end.
    StarEdge::getInstance().addNode(node, "red.png", 40, 20, 40, 1);
    stepSeconds(0.3f);
    EXPECT_EQ(node->getChildren().size(), 0U);
    stepSeconds(0.1f);
    // At three stars a second the first is due after 0.33 seconds.
    EXPECT_EQ(node->getChildren().size(), 1U);
    stepSeconds(1.9f);
    EXPECT_EQ(node->getChildren().size(), 4U);
    for (const auto& star : node->getChildren()) {
        // Stars lie within 6 units of the edge on either side: the outer rectangle is the node
        // grown by 6, the inner one the node shrunk by 7.
        EXPECT_TRUE((Rect{-6, -6, 212, 112}.contains(star->getPosition())));
        EXPECT_FALSE((Rect{7, 7, 186, 86}.contains(star->getPosition())));
    }
    StarEdge::getInstance().removeNode(node);
    // No new stars come after the removal, and 2.2 seconds outlast the 2.1 that a star lives.
    stepSeconds(2.2f);
    EXPECT_EQ(node->getChildren().size(), 0U);
}

} // namespace
