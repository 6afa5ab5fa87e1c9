#pragma once

#include "framework/core/threads/Cond.h"

namespace qel {

/// Lets threads wait until something has happened a number of times.
class CountDownLatch {
public:
    /// Call it before other threads use the latch.
    void init(int count) { m_count = count; }

    void countDown() {
        const ScopedMutex lock(m_mutex);
        if (--m_count <= 0)
            m_reachedZero.broadcast();
    }

    void wait() {
        const ScopedMutex lock(m_mutex);
        m_reachedZero.wait(m_mutex, 0, [this] { return m_count <= 0; });
    }

private:
    int m_count = 0;
    Mutex m_mutex;
    Cond m_reachedZero;
};

} // namespace qel
