/*
 * Pairs a flag with a condition under one mutex, so a signal sent before anyone waits is not lost.
 */
#include "framework/core/threads/Signal.h"

namespace qel {

void Signal::wait(int timeoutMs) {
    const ScopedMutex lock(m_mutex);
    m_cond.wait(m_mutex, timeoutMs, [this] { return m_isSet; });
    // Still under the lock, so two waiters cannot use up the same setting.
    if (m_autoReset)
        m_isSet = false;
}

void Signal::signal() {
    const ScopedMutex lock(m_mutex);
    m_isSet = true;
    m_cond.signal();
}

void Signal::broadcast() {
    const ScopedMutex lock(m_mutex);
    m_isSet = true;
    m_cond.broadcast();
}

} // namespace qel
