/*
 * Drives the game frame by frame on either clock. On the virtual one, a frame advances the
 * director by a fixed interval between two calls of `settle`, which wait for work that holds the
 * clock; otherwise the main loop runs the frame. The longer runs are built on `runUntil`, which
 * stops early when the game ends.
 */
#include "host/Frames.h"

#include "engine/app/Director.h"
#include "engine/base/Clock.h"
#include "host/device/Device.h"

#include <thread>

namespace host {
namespace {

using namespace std::chrono_literals;
using engine::Clock;
using engine::Director;

constexpr auto kHoldPollInterval = 100us;
/// Far beyond the time limit of any request.
constexpr auto kLongestHold = 60s;

} // namespace

void Frames::runOne() {
    Device& device = Device::getInstance();
    if (Clock::isVirtual()) {
        settle();
        Director::getInstance().step(Director::getInstance().getFrameInterval());
        device.runDueTasks();
        // The step and the due tasks may have started more work, which is taken in before the
        // caller looks at the game.
        settle();
    } else {
        m_loop.runFrame();
        device.showWaitingQuestion();
    }
}

void Frames::runFor(double seconds) {
    runUntil([] { return false; }, seconds);
}

bool Frames::runUntil(const std::function<bool()>& condition, double seconds) {
    const Clock::Duration start = Clock::upTime();
    while (!condition()) {
        // Tested after the condition, so a condition that holds at once succeeds even with zero
        // seconds.
        if (hasEnded() || Clock::upTime() - start >= std::chrono::duration<double>(seconds))
            return false;
        runOne();
    }
    return true;
}

bool Frames::hasEnded() {
    return Director::getInstance().hasEnded() || Device::getInstance().wantsToQuit();
}

void Frames::settle() {
    Director& director = Director::getInstance();
    // Measured on the steady clock, because the steps of zero below do not advance game time.
    const auto deadline = std::chrono::steady_clock::now() + kLongestHold;
    // In the background no frame takes answers in, so they wait for the foreground.
    while (Clock::isVirtual() && Clock::isHeld() && director.isAnimating() && !hasEnded()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("a request or a Java task never finished");
        std::this_thread::sleep_for(kHoldPollInterval);
        director.step(0);
    }
}

} // namespace host
