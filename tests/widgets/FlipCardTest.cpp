/*
 * Flips a card by touch and by program and checks its bend factor, its drawn sides and the order
 * of its callbacks. The handlers append their names to one string, so a single comparison covers
 * both which calls came and in what order. The last test works on the mesh alone, without a scene.
 */
#include "framework/widgets/card/FlipCard.h"

#include "tests/support/SceneTest.h"

using namespace engine;
using namespace qel;

namespace {

struct FlipCardTest : test::SceneTest {
    RefPtr<FlipCard> card = add(FlipCard::create({600, 900}));
    std::string calls;

    FlipCardTest() {
        const auto note = [this](const char* call) { return [this, call] { calls += call; }; };
        card->loadFrontTexture(addPicture("front.png", kRed));
        card->loadBackTexture(addPicture("back.png", kBlue));
        card->setFlipStartHandler(note("start "));
        card->setStepHandler(note("step "));
        card->setFlipStopHandler(note("stop "));
        card->setFlipRestoreHandler(note("restore "));
        card->setEndHandler(note("end "));
        card->setEnableFlipDirMask(FlipCardMesh::BottomRight);
        card->setTouchEnabled(true);
    }
};

TEST_F(FlipCardTest, TheOnlyEnabledCornerTakesTwoThirdsOfTheCard) {
    // The corner reaches from x = 200 to 600 and from y = 0 to 600. The first point is left of it,
    // the second above it and the third beyond the card.
    for (const Vec2 point : {Vec2{190, 100}, {500, 610}, {610, 100}})
        tap(point);
    EXPECT_EQ(calls, "");
    tap({210, 590});
    EXPECT_EQ(calls, "start stop restore ");
}

TEST_F(FlipCardTest, ADragBendsItAtHalfTheRateOnceItHasStarted) {
    input().touchBegan({500, 100});
    // The first 20 units bend the card by 0.2, the next 20 by just 0.1, and going back 10 takes
    // 0.05 off again.
    for (const auto& [x, factor] : {std::pair{499.5f, 0.0}, {480.0f, 0.2}, {460.0f, 0.3}, {470.0f, 0.25}}) {
        input().touchMoved({x, 100});
        EXPECT_NEAR(card->getFactor(), factor, 1e-5);
    }
    input().touchEnded({470, 100});
    // The card is let go while still bent, so a stop is reported but no restore yet.
    EXPECT_EQ(calls, "start stop ");
}

TEST_F(FlipCardTest, ItReportsStepsAndEndsForGoodWithoutVanishing) {
    card->setStepFactor(0.25f);
    card->setEndFactor(0.6f);
    drag({500, 100}, {300, 100}, 100);
    stepFrames();
    // Steps fall at 0.25 and 0.5, then the end comes at 0.6. The rest of the drag and its release
    // change nothing and add no stop.
    EXPECT_EQ(calls, "start step step end ");
    EXPECT_NEAR(card->getFactor(), 0.6, 0.02);
    EXPECT_EQ(colorAt({150, 690}), kRed);
}

TEST_F(FlipCardTest, AProgramFlipsItInASecondShowingItsBackOverItsFront) {
    card->setTouchEnabled(false);
    card->setFlipDirection(FlipCardMesh::Top);
    card->setTargetFactor(1);
    stepSeconds(0.4f);
    // From top to bottom the points show the bare background, the back folded over, and the front
    // not yet lifted.
    EXPECT_EQ(colorAt({300, 690}), kBlack);
    EXPECT_EQ(colorAt({300, 450}), kBlue);
    EXPECT_EQ(colorAt({300, 220}), kRed);
    stepSeconds(0.6f);
    EXPECT_NEAR(card->getFactor(), 1, 1e-4);
    // The handlers stay silent when a program flips the card.
    EXPECT_EQ(calls, "");
    EXPECT_NEAR(card->getCardRealSize().height, 515.2, 0.1);
}

TEST(FlipCardMeshTest, TheConeLiftsTheSheetAboutItsLeftEdge) {
    FlipCardMesh mesh;
    mesh.createMesh();
    mesh.createTriangleArray();
    EXPECT_EQ(mesh.stripLength(), 1074U);
    EXPECT_EQ(mesh.backFaces().size(), 3 * mesh.numFaces());
    mesh.setDeformerType(FlipCardMesh::DeformerType::Cone);
    mesh.deformForTime(0.2f);
    EXPECT_EQ(mesh.vertices().front().z, 0);
    // The first vertex is on the left edge, which the cone holds down, while the last one is
    // lifted off the plane.
    EXPECT_NEAR(mesh.vertices().back().z, 0.2957, 0.0001);
}

} // namespace
