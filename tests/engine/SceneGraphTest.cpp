/*
 * Checks the scene graph by what its nodes report and where they end up: life cycle, transitions,
 * actions and timers, touches and the wheel. Probes write to one journal that the fixture owns,
 * and the tests compare its entries in order, so a change in the order of calls fails even if each
 * call still happens. Nothing moves by itself: time passes through stepFrames, stepSeconds or the
 * director's step, and touches are sent in by hand. Reading the journal through heard empties it
 * for the next check.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

using Journal = std::vector<std::string>;

/// Writes down its life cycle and the touches that fall on it.
class Probe : public Node {
public:
    // Keeps a reference to the journal, which therefore has to outlive the probe.
    Probe(Journal& journal, std::string name) : m_journal(journal) {
        setName(std::move(name));
        Node::setContentSize({100, 100});
        Node::setTouchEnabled(true);
    }

    std::function<void()> onTap;

    void onEnter() override {
        note("enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("entered");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("leaving");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        // A node still has its parent while it exits. Were the link cut first, the other text
        // would turn up and the comparisons would fail.
        note(getParent() ? "exit" : "exit while detached");
        Node::onExit();
    }
    bool onTouchBegan(const Touch& touch) override { return containsWorldPoint(touch.location); }
    void onTouchEnded(const Touch&) override {
        // Runs before the note, so a probe that removes itself here goes on to use its own members
        // afterwards and has to be alive still.
        if (onTap)
            onTap();
        note("tap");
    }
    void onTouchCancelled(const Touch&) override { note("cancel"); }
    bool onWheel(const Wheel&) override {
        note("wheel");
        // Leaves the turn unused, so that it goes on to the next node entitled to it.
        return false;
    }

private:
    void note(const std::string& what) { m_journal.push_back(getName() + " " + what); }

    Journal& m_journal;
};

struct SceneGraphTest : test::SceneTest {
    Journal journal;

    // Leaving scenes makes probes write their exits, so it has to happen while the journal exists.
    // Members of this fixture are destroyed before those of its base.
    void TearDown() override { director().removeScenes(); }

    RefPtr<Probe> probe(const std::string& name) { return makeRef<Probe>(journal, name); }
    RefPtr<Scene> sceneWith(const std::string& name) {
        auto result = Scene::create();
        result->addChild(probe(name));
        return result;
    }
    Journal heard() { return std::exchange(journal, {}); }
    Journal heardOnTap(Vec2 point) {
        // Drops earlier notes, such as those from entering, so that the result holds the tap's
        // alone.
        journal.clear();
        tap(point);
        return heard();
    }
};

TEST_F(SceneGraphTest, EveryTransitionReplacesTheSceneInTheSameOrder) {
    add(probe("old"));
    // Walks the transitions by number, which relies on them being numbered without gaps and on
    // this one being the last. Number 0 changes scenes without a transition.
    for (int id = 0; id <= static_cast<int>(Transition::FadeThroughWhite); ++id) {
        journal.clear();
        director().replaceScene(sceneWith("new"), static_cast<Transition>(id), 0.3f);
        // Asking for a replacement does nothing yet; the change starts with the next step.
        EXPECT_THAT(journal, ElementsAre());
        stepFrames();
        EXPECT_EQ(director().isChangingScene(), id != 0);
        // A touch during a transition must reach neither scene, and the list below has no tap in
        // it. Without a transition the new probe would rightly hear it.
        if (id != 0)
            tap({50, 50});
        stepSeconds(0.35f);
        EXPECT_THAT(journal, ElementsAre("new enter", "old leaving", "old exit", "new entered")) << id;
        // The new scene is the old one of the next round.
        scene().getChildByName("new")->setName("old");
    }
}

TEST_F(SceneGraphTest, AReplacementAskedForDuringATransitionWaitsForItsEnd) {
    director().replaceScene(sceneWith("a"), Transition::FadeThroughBlack, 0.4f);
    stepFrames(2);
    // Just one request waits, and a later one takes its place, so this scene never enters.
    director().replaceScene(sceneWith("dropped"));
    director().replaceScene(sceneWith("b"));
    // Goes into the incoming scene, which has already entered. The probe thus gets both of its
    // calls at once, before the scene's own probe hears that the transition is over.
    scene().addChild(probe("late"));
    stepSeconds(1);
    EXPECT_THAT(journal, ElementsAre("a enter", "late enter", "late entered", "a entered", "b enter", "a leaving",
                                     "late leaving", "a exit", "late exit", "b entered"));
}

TEST_F(SceneGraphTest, NodesTurnClockwiseAboutTheirAnchorWithYUp) {
    const auto parent = add(Node::create());
    parent->setPosition({100, 100});
    parent->setContentSize({20, 20});
    parent->setAnchorPoint(kAnchorCenter);
    parent->setRotation(90);
    parent->setScale(2);
    // The middle of the top edge lies 10 above the anchor, 20 after scaling. A quarter turn
    // clockwise brings it to the right: {100 + 20, 100}.
    const Vec2 top = parent->convertToWorldSpace({10, 20});
    EXPECT_NEAR(top.x, 120, 0.01);
    EXPECT_NEAR(top.y, 100, 0.01);
    EXPECT_TRUE(parent->containsWorldPoint({119, 81}));
    // At scale 0 there is no way back from world to node space, so no point counts as inside, not
    // even the anchor.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({100, 100}));
}

TEST_F(SceneGraphTest, ActionsAndTimersWaitUntilTheNodeEntersAndEndWithItsRemoval) {
    const auto node = Node::create();
    int ticks = 0;
    node->runAction(moveBy(1, {60, 0}));
    node->schedule("tick", 0.25f, [&] { ++ticks; });
    // Two seconds that must not count, as the node is in no scene yet.
    stepSeconds(2);
    add(node);
    stepSeconds(0.5f);
    // Removal ends the action and the timer for good. After half a second the node is at 30 with
    // two ticks, and the two seconds after its return add nothing.
    node->removeFromParent();
    add(node);
    stepSeconds(2);
    EXPECT_NEAR(node->getPosition().x, 30, 0.01);
    EXPECT_EQ(ticks, 2);
}

// A still screen lets the main loop sleep until something is due, and ornaments move on shared steps.
TEST_F(SceneGraphTest, TheSceneTellsHowLongNothingChangesAndOrnamentsStepTogether) {
    Director& director = Director::getInstance();
    const auto waiting = add(Node::create());
    waiting->runAction(sequence(delay(1), moveBy(1, {60, 0})));
    waiting->schedule("tick", 0.5f, [] {});
    // The timer at 0.5 is due before the delay ends at 1. Without the timer the delay decides, and
    // once the node moves the answer is 0.
    EXPECT_NEAR(director.getTimeToNextChange(), 0.5f, 0.02f);
    waiting->unschedule("tick");
    EXPECT_NEAR(director.getTimeToNextChange(), 1, 0.02f);
    stepSeconds(1.1f);
    EXPECT_EQ(director.getTimeToNextChange(), 0);
    waiting->stopAllActions();

    constexpr float kStep = 0.1f;
    std::vector<RefPtr<Node>> ornaments;
    for (int started = 0; started < 2; ++started) {
        ornaments.push_back(add(Node::create()));
        ornaments.back()->setActionStep(kStep);
        ornaments.back()->runAction(moveBy(10, {100, 0}));
        // Starts the second ornament two frames after the first, so that stepping together cannot
        // come from starting together.
        stepFrames(2);
    }
    for (int frame = 0; frame < 30; ++frame) {
        const float before = ornaments[0]->getPosition().x;
        const float other = ornaments[1]->getPosition().x;
        stepFrames();
        // In each frame either both ornaments move or neither does.
        EXPECT_EQ(ornaments[0]->getPosition().x != before, ornaments[1]->getPosition().x != other);
        EXPECT_LE(director.getTimeToNextChange(), kStep + 1e-3f);
        EXPECT_GT(director.getTimeToNextChange(), 0);
    }
    // Every step carries the time that has passed, so the ornament keeps its speed.
    EXPECT_NEAR(ornaments[0]->getPosition().x, 10 * (34 * kFrame), 1.1f);
}

TEST_F(SceneGraphTest, ANodeSurvivesRemovingItselfUntilTheFrameEnds) {
    // Each probe's onTap holds a copy, so the count falls back to 1 once the probes are gone.
    const auto life = std::make_shared<int>();
    const auto addMortal = [&](const std::string& name) {
        Probe* node = add(probe(name));
        node->onTap = [node, life] { node->removeFromParent(); };
        return node;
    };
    Probe* timed = addMortal("timed");
    timed->scheduleOnce("remove", 0, [&] {
        timed->removeFromParent();
        // Reads the node after its removal, which works only if something holds it until the frame
        // ends.
        journal.push_back(timed->getName());
    });
    Probe* acting = addMortal("acting");
    acting->runAction(sequence(removeSelf(), call([&] { journal.push_back(acting->getName()); })));
    Probe* keyed = addMortal("keyed");
    input().addKeyReleaseListener(0, [&](Key) {
        keyed->removeFromParent();
        journal.push_back(keyed->getName());
    });
    addMortal("tapped");

    EXPECT_THAT(heardOnTap({50, 50}), ElementsAre("tapped leaving", "tapped exit", "tapped tap"));
    stepFrames();
    // Actions run ahead of timers within a frame, though the timed node was added first.
    EXPECT_THAT(heard(),
                ElementsAre("acting leaving", "acting exit", "acting", "timed leaving", "timed exit", "timed"));
    input().keyReleased(Key::Back);
    EXPECT_THAT(heard(), ElementsAre("keyed leaving", "keyed exit", "keyed"));
    // One more frame, so that the node removed by the key is let go before the count.
    stepFrames();
    EXPECT_EQ(life.use_count(), 1);
}

TEST_F(SceneGraphTest, ALookupByTagGivesTheFirstMatch) {
    const auto parent = add(Node::create());
    const auto first = Node::create();
    parent->addChild(first, 0, 5);
    const auto second = Node::create();
    parent->addChild(second, 0, 5);
    EXPECT_EQ(parent->getChildByTag(5), first.get());
    parent->removeChildByTag(5);
    EXPECT_EQ(parent->getChildByTag(5), second.get());
}

TEST_F(SceneGraphTest, ASequenceCarriesTimeOverAndEndsExactlyOnItsTargets) {
    const auto node = add(Node::create());
    int laps = 0;
    // The spawn lasts as long as its longer part, 0.4 seconds, and the three laps take 0.1 each.
    node->runAction(sequence(spawn(easeBackOut(scaleTo(0.4f, 2)), fadeOut(0.1f)),
                             repeat(sequence(moveBy(0.1f, {10, 0}), call([&] { ++laps; })), 3), hide()));
    stepSeconds(0.3f);
    // The easing overshoots its target before it settles, hence more than 2 on the way.
    EXPECT_GT(node->getScaleX(), 2);
    // One step across several actions: 0.3 + 0.35 - 0.4 leaves 0.25 seconds for the laps, two
    // whole ones and half of the third, so x = 25.
    director().step(0.35f);
    EXPECT_EQ(laps, 2);
    EXPECT_NEAR(node->getPosition().x, 25, 0.01);
    director().step(5);
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getRunningActionCount(), 0U);
}

TEST_F(SceneGraphTest, AnEndlessActionRunsUntilItIsStoppedEvenIfItTakesNoTime) {
    const auto node = add(Node::create());
    int calls = 0;
    // Takes no time, so repeating it until time runs out would never return. It has to run once a
    // frame: 60 frames, 60 calls.
    node->runAction(tagged(7, repeatForever(call([&] { ++calls; }))));
    node->runAction(repeatForever(rotateBy(1, 90)));
    stepFrames(60);
    node->stopActionsByTag(7);
    stepFrames(90);
    EXPECT_EQ(calls, 60);
    // The rotation goes on after the tagged action stops: 150 frames are 2.5 seconds at 90 degrees
    // each.
    EXPECT_NEAR(node->getRotation(), 225, 0.1);
}

TEST_F(SceneGraphTest, TouchesGoFromFrontToBackUntilOneIsSwallowed) {
    const auto parent = add(probe("parent"));
    parent->addChild(probe("behind"), -1);
    const auto first = add(probe("first"));
    const auto second = add(probe("second"));
    // Fully see-through nodes still take touches; hidden ones, as below, do not.
    second->setOpacity(0);
    EXPECT_THAT(heardOnTap({50, 50}), ElementsAre("second tap"));

    first->setZOrder(0);
    first->setSwallowsTouches(false);
    second->setVisible(false);
    // The first probe lets the touch through to the parent, which swallows it, so the child behind
    // the parent hears nothing.
    EXPECT_THAT(heardOnTap({50, 50}), ElementsAre("first tap", "parent tap"));

    input().touchBegan({50, 50});
    // Gives the touch to the parent alone: the other holder is told that it is cancelled, and the
    // end reaches the parent.
    input().captureTouch(*parent);
    input().touchEnded({50, 50});
    EXPECT_THAT(heard(), ElementsAre("first cancel", "parent tap"));
}

TEST_F(SceneGraphTest, WhatIsClippedAwayTakesNoTouch) {
    add(ClippingNode::create({40, 40}))->addChild(probe("row"));
    EXPECT_THAT(heardOnTap({30, 30}), ElementsAre("row tap"));
    // Inside the probe's 100 by 100 but outside the clip of 40.
    EXPECT_THAT(heardOnTap({50, 30}), ElementsAre());
}

TEST_F(SceneGraphTest, TheWheelReachesAListThroughItsRowsButNotThroughADialog) {
    add(probe("list"))->addChild(probe("row"));
    journal.clear();
    input().wheelTurned({{50, 50}, 1});
    EXPECT_THAT(heard(), ElementsAre("row wheel", "list wheel"));
    // Lies over the list without being its child. An unused turn climbs from a node to its parents
    // and does not fall through to what is behind.
    add(probe("dialog"));
    journal.clear();
    input().wheelTurned({{50, 50}, 1});
    EXPECT_THAT(heard(), ElementsAre("dialog wheel"));
}

} // namespace
