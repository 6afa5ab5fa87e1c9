#pragma once

#include "framework/core/threads/Cond.h"

#include <atomic>

namespace qel {

/// A detached thread that calls `run` until told to stop. Destroy it only after `waitStop` has returned, or never.
class Thread {
public:
    using Id = pthread_t;

    Thread() = default;
    virtual ~Thread() = default;

    /// False when the system has no thread to give; this one then counts as stopped.
    bool start();
    /// Asks the thread to end before its next `run`.
    void stop();
    [[nodiscard]] bool shouldStop() const;
    void waitStop();

    /// Zero until the thread has started.
    [[nodiscard]] Id getId() const;
    [[nodiscard]] bool isCurrentThread() const;
    [[nodiscard]] bool isMainThread() const;

    [[nodiscard]] static Id getCurrentThreadId();
    /// Makes the calling thread the one on which events are delivered.
    static void recordMainThreadId();
    /// Leaves no thread the main one, as before the record.
    static void forgetMainThreadId();
    [[nodiscard]] static bool isInMainThread();

protected:
    /// Results of `run`. A thread that vanishes is never marked stopped, so nobody may wait for it.
    static constexpr int kRunAgain = 1;
    static constexpr int kFinished = 0;
    static constexpr int kVanish = -1;

    /// One unit of the thread's work.
    virtual int run() = 0;

private:
    enum class State { Created, Started, StopRequested, Stopped };

    static void* threadProc(void* thread);
    void doStop();

    static std::atomic<Id> _mainThreadId;

    Id m_id = 0;
    State m_state = State::Created;
    mutable Mutex m_mutex;
    Cond m_stopped;
};

} // namespace qel
