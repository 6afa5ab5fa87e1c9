/*
 * Moves a number towards its target by elapsed time, on a repeating scheduler callback. start sets
 * up the run, each tick advances the value, and a run closes through stop, which makes value and
 * target equal and unschedules before it announces the end.
 */
#include "framework/widgets/effects/TickDigit.h"

#include "engine/app/Director.h"
#include "engine/app/Scheduler.h"
#include "framework/core/util/Time.h"

#include <algorithm>

namespace qel {

namespace {

constexpr std::string_view kTickKey = "TickDigit::tick";

} // namespace

TickDigit::~TickDigit() {
    // During destruction the virtual call reaches this class's own onTickDigitEnd, not a
    // subclass's override.
    stop();
}

void TickDigit::start(int64_t target, int64_t durationMs) {
    // Compared with the target, not the value, so repeating a target in mid-run restarts nothing
    // and leaves the duration as it was.
    if (target == m_targetValue)
        return;
    m_duration = durationMs;
    m_targetValue = target;
    if (m_value == target)
        return stop();
    // A new target in mid-run continues from the value reached so far.
    m_fromValue = m_value;
    m_startTime = m_lastStepTime = Time::getTimeInMilliSeconds();
    engine::Scheduler::getInstance().schedule(this, kTickKey, engine::Director::getInstance().getFrameInterval(),
                                              [this] { tick(); });
    onTickDigitStart();
}

void TickDigit::stop() {
    stop(m_targetValue);
}

void TickDigit::stop(int64_t value) {
    m_value = m_targetValue = value;
    engine::Scheduler::getInstance().unschedule(this, kTickKey);
    onTickDigitEnd();
}

void TickDigit::onTickDigitStart() {
    dispatchEvent(kEventTypeTickDigitStart);
}

void TickDigit::onTickDigitProgress() {
    dispatchEvent(kEventTypeTickDigitProgress);
}

void TickDigit::onTickDigitEnd() {
    dispatchEvent(kEventTypeTickDigitEnd);
}

void TickDigit::tick() {
    const int64_t now = Time::getTimeInMilliSeconds();
    // Also guards the division by the duration in advanceTo.
    if (m_duration <= 0 || now - m_startTime >= m_duration)
        return stop();
    advanceTo(now);
    if (m_value == m_targetValue)
        return stop();
    onTickDigitProgress();
}

void TickDigit::advanceTo(int64_t now) {
    // From 0 to 100 in 2000 ms, 16 ms gives 1600 / 2000 = 0. The step time then stays put, so 32
    // ms gives 1 and the fraction is not lost.
    const int64_t step = (now - m_lastStepTime) * (m_targetValue - m_fromValue) / m_duration;
    if (step != 0)
        m_lastStepTime = now;
    // One more where the last digit would stand still, so that the number is seen to run.
    const int64_t nudge = step % 10 != 0 ? 0 : m_targetValue > m_fromValue ? 1 : -1;
    m_value =
        std::clamp(m_value + step + nudge, std::min(m_fromValue, m_targetValue), std::max(m_fromValue, m_targetValue));
}

} // namespace qel
