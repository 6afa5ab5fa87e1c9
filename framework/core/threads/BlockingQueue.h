#pragma once

#include "framework/core/threads/Cond.h"

#include <deque>
#include <utility>

namespace qel {

/// A first-in, first-out queue between producer and consumer threads.
template <typename T>
class BlockingQueue {
public:
    void push(T value) {
        const ScopedMutex lock(m_mutex);
        m_elements.push_back(std::move(value));
        if (m_elements.size() == 1)
            m_filled.broadcast();
    }

    /// Takes the front element. On an empty queue it waits once, for `timeoutMs` when that is positive, or with
    /// `waitUntilAvailable` again and again.
    [[nodiscard]] bool pop(T& out, int timeoutMs, bool waitUntilAvailable) {
        const ScopedMutex lock(m_mutex);
        while (m_elements.empty()) {
            m_filled.wait(m_mutex, timeoutMs);
            if (!waitUntilAvailable)
                break;
        }
        return takeFront(out);
    }

    /// Takes the front element without waiting.
    [[nodiscard]] bool tryPop(T& out) {
        const ScopedMutex lock(m_mutex);
        return takeFront(out);
    }

    void clear() {
        std::deque<T> dropped;
        const ScopedMutex lock(m_mutex);
        m_elements.swap(dropped);
    }

    /// Ends every single wait in `pop`, so that consumers notice a request to stop.
    void wakeAll() { m_filled.broadcast(); }

private:
    bool takeFront(T& out) {
        if (m_elements.empty())
            return false;
        out = std::move(m_elements.front());
        m_elements.pop_front();
        return true;
    }

    std::deque<T> m_elements;
    Mutex m_mutex;
    Cond m_filled;
};

} // namespace qel
