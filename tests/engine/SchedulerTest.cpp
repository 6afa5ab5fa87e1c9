/*
 * Drives the shared scheduler by stepping the director's frames, sixty to the second, or once by
 * calling update itself. Callbacks leave a letter in one string, so a single comparison checks
 * both the order and the number of calls. Timers belong to a target and a key, updates to a target
 * and a priority, and the string's own address serves as a second target.
 */
#include "engine/app/Scheduler.h"

#include "tests/support/SceneTest.h"

namespace {

struct SchedulerTest : test::SceneTest {
    engine::Scheduler& scheduler = engine::Scheduler::getInstance();
    std::string calls;

    // Takes any arguments, so one note serves timers, called with none, and updates, called with a
    // float.
    auto note(char call) {
        return [this, call](auto...) { calls += call; };
    }
};

TEST_F(SchedulerTest, ARepeatingTimerKeepsItsPaceAndDoesNotMakeUpForAStall) {
    scheduler.schedule(this, "tick", 1, note('t'));
    stepFrames(59);
    EXPECT_EQ(calls, "");
    stepFrames(1 + 99 * 60);
    EXPECT_EQ(calls.size(), 100U);
    // Ten seconds in one step span ten intervals, yet the count grows by one.
    director().step(10);
    stepFrames(2);
    EXPECT_EQ(calls.size(), 101U);
}

TEST_F(SchedulerTest, SchedulingAPendingKeyKeepsItsCallbackAndChangesTheInterval) {
    scheduler.scheduleOnce(this, "key", 5, note('a'));
    // The pending timer now ends after 1 second instead of 5, and 'b' is dropped.
    scheduler.scheduleOnce(this, "key", 1, note('b'));
    scheduler.scheduleOnce(&calls, "key", 2, note('c'));
    stepSeconds(1);
    EXPECT_EQ(calls, "a");
    stepSeconds(10);
    EXPECT_EQ(calls, "ac");
}

TEST_F(SchedulerTest, ACallbackMayUnscheduleOrRescheduleItselfAndOthers) {
    scheduler.schedule(this, "self", 0, [&] {
        scheduler.unschedule(this, "self");
        scheduler.unschedule(this, "other");
        calls += 's';
    });
    scheduler.schedule(this, "other", 0, note('o'));
    // The key must be free while its own callback runs: were it still pending, the old callback
    // would be kept and 'a' would never come.
    scheduler.scheduleOnce(this, "again", 0, [&] { scheduler.scheduleOnce(this, "again", 0, note('a')); });
    stepFrames();
    EXPECT_EQ(calls, "s");
    stepFrames(5);
    EXPECT_EQ(calls, "sa");
}

TEST_F(SchedulerTest, ATimerThatAnUpdateSchedulesStartsWithTheNextFrame) {
    scheduler.scheduleUpdate(this, 0, [&](float) { scheduler.scheduleOnce(this, "soon", 0, note('t')); });
    stepFrames();
    EXPECT_EQ(calls, "");
    stepFrames();
    EXPECT_EQ(calls, "t");
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimersAndNotWhileTheAnimationIsStopped) {
    scheduler.schedule(this, "timer", 0, note('t'));
    scheduler.scheduleUpdate(this, 1, note('b'));
    scheduler.scheduleUpdate(&calls, -1, note('a'));
    stepFrames();
    director().stopAnimation();
    stepFrames(3);
    EXPECT_EQ(calls, "abt");
    director().startAnimation();
    scheduler.unscheduleAll(this);
    stepFrames();
    EXPECT_EQ(calls, "abta");
}

// With an update due at 0.3, a timer of 0.28 is put off by 0.02 to share its call. The same gap
// before 0.05 does not delay a timer of 0.03, whose interval is too short for that.
TEST_F(SchedulerTest, ATimerDueShortlyBeforeAnUpdateHasWorkWaitsForItUnlessItIsShorter) {
    float updateDue = 0;
    scheduler.scheduleUpdate(this, 0, note('u'), [&] { return updateDue; });
    struct Case {
        float updateDue;
        float interval;
        float wait;
    };
    for (const auto& [due, interval, wait] :
         {Case{0.3f, 0.28f, 0.3f}, Case{0.3f, 0.2f, 0.2f}, Case{0.03f, 0, 0}, Case{0.05f, 0.03f, 0.03f}}) {
        updateDue = due;
        scheduler.scheduleOnce(this, "timer", interval, note('t'));
        EXPECT_FLOAT_EQ(scheduler.getTimeToNextCall(), wait) << interval;
        scheduler.unschedule(this, "timer");
    }

    updateDue = 0.3f;
    scheduler.scheduleOnce(this, "timer", 0.28f, note('t'));
    scheduler.update(0.3f);
    EXPECT_EQ(calls, "ut");
}

} // namespace
