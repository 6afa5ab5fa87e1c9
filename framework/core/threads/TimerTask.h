#pragma once

#include <cstdint>

namespace qel {

class TimerTask;

/// One scheduling of a task.
struct TimerRecord {
    TimerTask* task = nullptr; ///< May be gone once the record is cancelled.
    bool isStartPending = true;
    int remaining = 0;
    int interval = 0;
    int64_t dueTimeMs = 0;
    bool isCancelled = false;
};

/// Work that the `Timer` calls on its own thread, at intervals. Destroying a task cancels it, but only after its
/// subclass is gone, so one that may still be called must go through `Timer::delTask` first.
class TimerTask {
public:
    static constexpr int kForever = -1;
    static constexpr int kStepMs = 20;

    /// The interval is in steps. The task is called at least once, whatever the count.
    TimerTask(int interval, int repeatCount) : m_interval(interval), m_repeatCount(repeatCount) {}
    TimerTask(const TimerTask&) = delete;
    TimerTask& operator=(const TimerTask&) = delete;
    virtual ~TimerTask();

protected:
    /// Runs before the first `onTimer`. False from either ends the task without `onFinish`.
    virtual bool onStart() { return true; }
    virtual bool onTimer() { return true; }
    virtual void onFinish() {}

private:
    friend class Timer;

    // The timer and its tasks have always called a turn by these names.
    /// Takes the task's turn, and tells whether the record is to be scheduled again.
    bool __run();                        // NOLINT(bugprone-reserved-identifier)
    bool __runTask(TimerRecord& record); // NOLINT(bugprone-reserved-identifier)

    int m_interval;
    int m_repeatCount;
    TimerRecord* m_record = nullptr;
};

} // namespace qel
