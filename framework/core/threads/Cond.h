#pragma once

#include "framework/core/threads/Mutex.h"

#include <ctime>
#include <optional>

namespace qel {

/// A condition variable. Its time-outs are in real milliseconds, and zero or less means none.
class Cond {
public:
    Cond();
    Cond(const Cond&) = delete;
    Cond& operator=(const Cond&) = delete;
    ~Cond();

    /// Waits once; the caller holds the mutex and tests its own condition again.
    void wait(Mutex& mutex, int timeoutMs = 0) { waitUntil(mutex, deadlineAfter(timeoutMs)); }

    /// Waits until `isReady()` holds or the time is up.
    template <typename Predicate>
    void wait(Mutex& mutex, int timeoutMs, const Predicate& isReady) {
        const Deadline deadline = deadlineAfter(timeoutMs);
        while (!isReady() && waitUntil(mutex, deadline)) {
        }
    }

    void signal();
    void broadcast();

private:
    using Deadline = std::optional<timespec>;

    static Deadline deadlineAfter(int timeoutMs);
    /// False when waiting again is of no use.
    bool waitUntil(Mutex& mutex, const Deadline& deadline);

    pthread_cond_t m_handle{};
};

} // namespace qel
