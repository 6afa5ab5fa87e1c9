/*
 * Runs the event queue on the calling thread until a condition holds or a minute of real time has
 * passed; the condition is checked first, so one already met delivers nothing.
 */
#include "tests/support/EventLoop.h"

#include "engine/base/Clock.h"
#include "framework/core/events/WEventDispatchQueue.h"

#include <thread>

bool deliverEventsUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        qel::WEventDispatchQueue::getInstance().update();
        std::this_thread::yield();
    }
    return true;
}

bool deliverEventsUntilIdle() {
    return deliverEventsUntil([] { return !engine::Clock::isHeld(); });
}
