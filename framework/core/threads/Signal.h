#pragma once

#include "framework/core/threads/Cond.h"

namespace qel {

/// A flag that threads can wait for. It stays set, unless `autoReset` makes every wait clear it.
class Signal {
public:
    explicit Signal(bool autoReset) : m_autoReset(autoReset) {}

    /// Waits until the flag is set or, with a positive time-out, until that has passed.
    void wait(int timeoutMs = 0);
    /// Sets the flag and wakes one waiter.
    void signal();
    /// Sets the flag and wakes every waiter.
    void broadcast();

private:
    const bool m_autoReset;
    bool m_isSet = false;
    Mutex m_mutex;
    Cond m_cond;
};

} // namespace qel
