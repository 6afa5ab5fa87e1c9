/*
 * Guards the reuse of recorded drawing: a frame put together from what nodes kept must equal one
 * in which everything is drawn anew. The fixture builds a scene with many kinds of node, and a
 * long list of changes is applied to it one at a time, with a comparison before and after each. A
 * stale recording shows as a difference between the two draw lists. The last test counts draws
 * instead, to prove that recordings are reused at all.
 */
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/RadialProgress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// Counts the times that it is drawn afresh.
class Counter : public Node {
public:
    // The count rises in draw() itself, so a frame that reuses the recording leaves it as it was.
    Counter() { setContentSize({10, 10}); }
    int draws = 0;

protected:
    void draw(Renderer& renderer) override {
        ++draws;
        renderer.fillRect(getLocalBounds(), kWhite);
    }
};

// Holds the scene that the changes work on. The nodes are members so that a change can reach them
// by name, and so that they outlive their removal from a parent.
struct KeptDrawingTest : test::SceneTest {
    KeptDrawingTest() {
        addPicture("red.png", kRed, 40, 40);
        addPicture("blue.png", kBlue, 30, 60);
        sprite->setTexture("red.png");
        slice->setTexture("blue.png");
        slice->setCapInsets({10, 10, 10, 40});
        progress->setTexture("red.png");
        group->setPosition({100, 200});
        // Three nodes share this parent, so one change to its place, opacity or colour has to
        // reach several recordings.
        group->addChild(sprite);
        slice->setContentSize({120, 50});
        slice->setPosition({60, 10});
        group->addChild(slice);
        progress->setPercentage(30);
        group->addChild(progress);
        label->setPosition({50, 300});
        // The label sits inside the clip, so its recording also depends on the clip's size.
        clip->addChild(label);
        clip->setPosition({0, 400});
        add(clip);
        shape->drawPolygon({{0, 0}, {40, 0}, {0, 40}}, kGreen);
        add(shape);
        panel->setContentSize({200, 100});
        panel->setBackgroundColor(kBlue.withAlpha(100));
        panel->setPosition({300, 700});
        button->loadTexture("blue.png");
        button->setTitleText("Go");
        button->setPosition({70, 50});
        panel->addChild(button);
        add(panel);
        add(group);
        // Added last and fully transparent at first; a later change raises its opacity, so a node
        // that showed nothing must begin to show.
        add(dimmer);
    }

    /// Records a frame and checks it against one drawn afresh.
    void expectKeptFrameIsFresh(const std::string& change) {
        // The kept frame is recorded first. The one drawn afresh neither uses nor replaces what
        // was kept, so it does not disturb the next comparison.
        const DrawList kept = director().recordFrame();
        ASSERT_EQ(kept, director().recordFrameAfresh()) << "after " << change;
    }

    RefPtr<Node> group = Node::create();
    RefPtr<Sprite> sprite = Sprite::create();
    RefPtr<NineSlice> slice = NineSlice::create();
    RefPtr<RadialProgress> progress = RadialProgress::create();
    RefPtr<ClippingNode> clip = ClippingNode::create({600, 200});
    RefPtr<Label> label = Label::create("Kept", "", 30);
    RefPtr<DrawNode> shape = DrawNode::create();
    RefPtr<ui::Panel> panel = ui::Panel::create();
    RefPtr<ui::Button> button = ui::Button::create();
    RefPtr<LayerColor> dimmer = LayerColor::create(kBlack.withAlpha(0));
};

// Each change is made after a frame that the nodes kept, and must show in the next, as it does when all is drawn
// afresh.
TEST_F(KeptDrawingTest, EveryChangeToWhatANodeDrawsShowsInTheNextFrame) {
    // The order matters, since the changes add up and are not undone. Those to the slice come
    // before its removal, and the move while hidden lies between hiding and showing.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a move",
         [&] {
             sprite->setPosition({5, 7});
         }},
        {"a move of the parent", [&] { group->setPositionX(110); }},
        {"a scale", [&] { slice->setScale(1.5f, 0.5f); }},
        {"a turn", [&] { sprite->setRotation(30); }},
        {"an anchor",
         [&] {
             progress->setAnchorPoint({0, 0});
         }},
        {"a size",
         [&] {
             slice->setContentSize({80, 80});
         }},
        {"hiding", [&] { sprite->setVisible(false); }},
        {"a move while hidden",
         [&] {
             // Nothing of the sprite is drawn at this point, so the move first shows when the
             // sprite does. A recording from before the hiding would put it back in its old place.
             sprite->setPosition({20, 20});
         }},
        {"showing again", [&] { sprite->setVisible(true); }},
        {"a colour", [&] { sprite->setColor(kGreen); }},
        {"an opacity", [&] { group->setOpacity(100); }},
        {"cascading it", [&] { group->setCascadeOpacity(true); }},
        {"cascading colour",
         [&] {
             // The colour is set before it cascades. From here on the children depend on the
             // parent's colour, which the next change lets the slice opt out of.
             group->setColor(kRed);
             group->setCascadeColor(true);
         }},
        {"keeping bright", [&] { slice->setInheritsColor(false); }},
        {"an order", [&] { sprite->setZOrder(5); }},
        {"a child", [&] { group->addChild(Sprite::create("blue.png"), -1); }},
        {"a child removed", [&] { group->removeChild(slice); }},
        {"a child moved elsewhere", [&] { panel->addChild(progress); }},
        {"a picture", [&] { sprite->setTexture("blue.png"); }},
        {"a flip", [&] { sprite->setFlippedX(true); }},
        {"grey", [&] { sprite->setGrey(true); }},
        {"a blend", [&] { sprite->setBlendMode(BlendMode::Additive); }},
        {"the middle of a slice",
         [&] {
             button->setCapInsets({5, 5, 5, 5});
         }},
        {"a share", [&] { progress->setPercentage(80); }},
        {"reversed", [&] { progress->setReverse(true); }},
        {"a text", [&] { label->setString("Kapt"); }},
        {"a text colour", [&] { label->setTextColor(kRed); }},
        {"a shape",
         [&] {
             shape->drawPolygon({{50, 50}, {90, 50}, {50, 90}}, kRed);
         }},
        {"shapes cleared", [&] { shape->clear(); }},
        {"a ground", [&] { panel->setBackgroundColor(kGreen); }},
        {"clipping", [&] { panel->setClippingEnabled(true); }},
        {"a title", [&] { button->setTitleText("Stop"); }},
        {"a dull button", [&] { button->setBright(false); }},
        {"the dimming", [&] { dimmer->setOpacity(120); }},
        {"a clip's size",
         [&] {
             clip->setContentSize({300, 100});
         }},
        {"a skip of what is out of sight",
         [&] {
             // At x = 900 the label lies far outside the clip, which is 300 wide by now, so both
             // ways of drawing have to leave it out alike.
             clip->setSkipsChildrenOutOfSight(true);
             label->setPosition({900, 300});
         }},
    };
    expectKeptFrameIsFresh("the first frame");
    for (const auto& [name, change] : changes) {
        // A further frame without a change lets the nodes settle, so that the change meets
        // recordings in use and not nodes that are drawn afresh anyway.
        expectKeptFrameIsFresh("the frame before " + name);
        change();
        expectKeptFrameIsFresh(name);
    }
}

TEST_F(KeptDrawingTest, APressedButtonSinksAndRisesInTheFramesThatShowIt) {
    expectKeptFrameIsFresh("the first frame");
    // Taken before the press, as the button moves once it is held. Press and release then happen
    // at the same point.
    const Vec2 centre = button->getWorldBounds().center();
    input().touchBegan(centre);
    expectKeptFrameIsFresh("a press");
    input().touchEnded(centre);
    expectKeptFrameIsFresh("the release");
}

TEST_F(KeptDrawingTest, OnlyWhatChangedOrMovedIsDrawnAfresh) {
    auto still = add(makeRef<Counter>());
    auto moving = makeRef<Counter>();
    auto child = makeRef<Counter>();
    // The child is never changed itself. What it draws depends on the place of its parent, so it
    // has to follow the parent's count.
    moving->addChild(child);
    add(moving);
    (void)director().recordFrame();
    (void)director().recordFrame();
    // Two frames but one draw: the second frame used the recording.
    EXPECT_EQ(still->draws, 1);
    EXPECT_EQ(child->draws, 1);

    // A node that changes, or whose parent moves, is drawn afresh in every frame; the rest comes from what was kept.
    for (int frame = 1; frame <= 3; ++frame) {
        // The x differs in each pass, so every frame sees a real move: one draw from before and
        // three from here make 4.
        moving->setPositionX(static_cast<float>(frame));
        (void)director().recordFrame();
    }
    EXPECT_EQ(still->draws, 1);
    EXPECT_EQ(moving->draws, 4);
    EXPECT_EQ(child->draws, 4);

    // Once it is still again, it is drawn once more and kept.
    (void)director().recordFrame();
    (void)director().recordFrame();
    // Of the two still frames the first draws once more and the second reuses that, which makes 5.
    EXPECT_EQ(moving->draws, 5);
    EXPECT_EQ(director().recordFrame(), director().recordFrameAfresh());
    // A frame drawn elsewhere, afresh, keeps nothing and uses nothing that was kept.
    EXPECT_EQ(still->draws, 2);
    // The comparison adds one draw to each count, from the frame drawn afresh; the kept frame
    // beside it adds none.
    EXPECT_EQ(moving->draws, 6);
}

} // namespace
