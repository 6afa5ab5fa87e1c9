#pragma once

#include "engine/base/Immortal.h"
#include "framework/core/threads/Heap.h"
#include "framework/core/threads/Thread.h"
#include "framework/core/threads/TimerTask.h"

#include <memory>

namespace qel {

/// Calls timed tasks on a thread of its own, which starts with the first use. Tasks may add and cancel tasks.
class Timer {
public:
    static Timer& getInstance();
    [[nodiscard]] static bool isInTimerThread();

    /// Schedules the task afresh. The timer does not own it.
    void addTask(TimerTask& task);
    /// Once this returns, the task is not called again.
    void delTask(TimerTask& task);
    /// The wall clock at the timer's latest pass.
    [[nodiscard]] int64_t getTimeInMilliSeconds() const { return m_nowMs; }

private:
    friend engine::Immortal<Timer>;

    using RecordPtr = std::unique_ptr<TimerRecord>;

    class TimerThread : public Thread {
        int run() override;
    };

    Timer() { start(); }

    static bool compareTask(const RecordPtr& first, const RecordPtr& second);
    void start();
    void run();
    void updateTime();
    void addRecord(RecordPtr record);

    Heap<RecordPtr> m_records{&Timer::compareTask};
    Mutex m_mutex{true};
    std::atomic<int64_t> m_nowMs = 0;
    TimerThread m_thread;
};

} // namespace qel
