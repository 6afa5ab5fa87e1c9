#include "framework/core/events/WEventDispatchQueue.h"
#include "framework/core/events/WEventDispatcher.h"
#include "framework/core/threads/Thread.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace qel {
namespace {

struct ScoreEvent : WEvent {
    explicit ScoreEvent(int scored) : WEvent("score"), points(scored) {}
    int points;
};

class Events : public testing::Test {
public:
    Events() { Thread::recordMainThreadId(); }

    auto note(char mark) {
        return [this, mark] { calls += mark; };
    }
    void onScore(const ScoreEvent& event) { calls += std::to_string(event.points); }
    void onAnything() { calls += '!'; }

    WEventDispatcher dispatcher;
    std::array<int, 2> owners{};
    std::string calls;
};

TEST_F(Events, ListenersRunByPriorityThenOwnerThenOrderOfAdding) {
    dispatcher.addEventListener("e", &owners[1], note('d'));
    dispatcher.addEventListener("e", &owners[0], note('b'), "z");
    dispatcher.addEventListener("e", &owners[0], note('c'), "y");
    dispatcher.addEventListener("e", &owners[0], note('X'), "y");
    dispatcher.addEventListener("e", &owners[1], note('a'), "", 5);
    dispatcher.dispatchEvent("e");
    EXPECT_EQ(calls, "abcd");

    dispatcher.removeAllForListener(&owners[0]);
    dispatcher.removeEventListener("e", &owners[1]);
    dispatcher.dispatchEvent("e");
    EXPECT_EQ(calls, "abcda");
    dispatcher.removeEventListener("e", &owners[1], "", 5);
    EXPECT_FALSE(dispatcher.hasEventListener("e"));
}

TEST_F(Events, AListenerGetsOnlyEventsOfItsOwnClass) {
    dispatcher.addEventListener("score", this, &Events::onScore);
    dispatcher.addEventListener("score", this, &Events::onAnything, "any");
    dispatcher.addEventListener(
        "score", this, [this](WEvent& event) { EXPECT_EQ(event.target, &dispatcher); }, "base");
    dispatcher.dispatchEvent(ScoreEvent(50));
    dispatcher.dispatchEvent("score");
    EXPECT_EQ(calls, "50!!");
}

TEST_F(Events, ADispatchOutlivesItsListenersAndItsDispatcher) {
    auto doomed = std::make_unique<WEventDispatcher>();
    doomed->addEventListener("e", &owners[0], [&] {
        doomed->addEventListener("e", this, note('X'));
        doomed.reset();
    });
    doomed->addEventListener("e", &owners[1], note('a'));
    doomed->dispatchEvent("e");
    EXPECT_EQ(calls, "a");
}

TEST_F(Events, ARaiserOnAnotherThreadWaitsForTheMainThread) {
    dispatcher.addEventListener("e", this, [this] { calls += Thread::isInMainThread() ? "main" : "worker"; });
    std::atomic<bool> returned = false;
    const std::jthread raiser([&] {
        dispatcher.dispatchEvent("e");
        EXPECT_EQ(calls, "main");
        returned = true;
    });
    while (!returned)
        WEventDispatchQueue::getInstance().update();
}

} // namespace
} // namespace qel
