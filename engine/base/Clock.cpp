/*
 * Serves up-time and wall time either from the system's clocks or from two atomic counters that
 * stand still between calls to `advance`. Virtual wall time is the sum of both counters, so
 * advancing up-time moves it equally.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <ctime>

namespace engine {
namespace {

std::atomic<bool> s_isVirtual;
std::atomic<Clock::Duration::rep> s_virtualUpTime;
std::atomic<Clock::Duration::rep> s_virtualBootTime;
std::atomic<int> s_holds;

Clock::Duration read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + duration_cast<Clock::Duration>(std::chrono::nanoseconds(now.tv_nsec));
}

} // namespace

Clock::Hold::Hold() {
    ++s_holds;
}

Clock::Hold::~Hold() {
    --s_holds;
}

Clock::Duration Clock::upTime() {
    return s_isVirtual ? Duration(s_virtualUpTime.load()) : read(CLOCK_BOOTTIME);
}

Clock::Duration Clock::wallTime() {
    return s_isVirtual ? Duration(s_virtualBootTime.load()) + upTime() : read(CLOCK_REALTIME);
}

void Clock::makeVirtual(Duration wallTime) {
    // Rounds up, so up-time does not step back here: 12.3 s becomes 13 s.
    const Duration now = std::chrono::ceil<std::chrono::seconds>(upTime());
    s_virtualUpTime = now.count();
    // Subtracting the rounded up-time makes `wallTime()` return exactly the requested time at
    // first.
    s_virtualBootTime = (wallTime - now).count();
    // Set last, so a thread that sees the flag also finds both counters filled in.
    s_isVirtual = true;
}

bool Clock::isVirtual() {
    return s_isVirtual;
}

void Clock::makeReal() {
    s_isVirtual = false;
}

void Clock::advance(Duration time) {
    s_virtualUpTime += time.count();
}

bool Clock::isHeld() {
    return s_holds > 0;
}

} // namespace engine
