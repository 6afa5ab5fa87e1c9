#pragma once

#include "engine/base/Ref.h"
#include "framework/core/events/WEventDispatcher.h"

#include <cstdint>

namespace qel {

inline constexpr std::string_view kEventTypeTickDigitStart = "kEventTypeTickDigitStart";
inline constexpr std::string_view kEventTypeTickDigitProgress = "kEventTypeTickDigitProgress";
inline constexpr std::string_view kEventTypeTickDigitEnd = "kEventTypeTickDigitEnd";

/// A number that ticks towards a target over a given time and says so in events; its owner shows it.
class TickDigit : public engine::Ref, public WEventDispatcher {
public:
    /// Stops, so the listeners that are left hear an end.
    ~TickDigit() override;

    /// Does nothing when that is the target already.
    void start(int64_t target, int64_t durationMs);
    /// Jumps to the target.
    void stop();
    void stop(int64_t value);

    [[nodiscard]] int64_t getValue() const { return m_value; }
    [[nodiscard]] int64_t getTargetValue() const { return m_targetValue; }

protected:
    virtual void onTickDigitStart();
    virtual void onTickDigitProgress();
    virtual void onTickDigitEnd();

private:
    void tick();
    void advanceTo(int64_t now);

    int64_t m_fromValue = 0;
    int64_t m_targetValue = 0;
    int64_t m_value = 0;
    int64_t m_startTime = 0;
    int64_t m_lastStepTime = 0;
    int64_t m_duration = 0;
};

} // namespace qel
