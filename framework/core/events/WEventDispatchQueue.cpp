/*
 * Holds events from other threads and tasks of the main thread until the next update. Adding
 * either clears m_idle and wakes the loop; a frame with nothing waiting returns without locking.
 */
#include "framework/core/events/WEventDispatchQueue.h"

#include "engine/app/MainLoop.h"
#include "framework/core/events/WEventDispatcher.h"

#include <utility>

namespace qel {

WEventDispatchQueue& WEventDispatchQueue::getInstance() {
    static engine::Immortal<WEventDispatchQueue> instance;
    return *instance;
}

void WEventDispatchQueue::add(WEventDispatcher& dispatcher, WEvent& event) {
    const ScopedMutex lock(m_mutex);
    m_deliveries.push({&dispatcher, &event});
    m_idle = false;
    engine::MainLoop::wake();
}

void WEventDispatchQueue::addLater(std::function<void()> task) {
    m_tasks.push_back(std::move(task));
    m_idle = false;
    engine::MainLoop::wake();
}

void WEventDispatchQueue::update(float) {
    if (m_idle)
        return;
    // Set before the queues are emptied, so that work added meanwhile clears it again and is not
    // missed.
    m_idle = true;
    // Taken out first, so tasks that a listener or another task adds wait for the next update.
    const std::vector<std::function<void()>> tasks = std::exchange(m_tasks, {});
    {
        const ScopedMutex lock(m_mutex);
        while (!m_deliveries.empty()) {
            const Delivery delivery = m_deliveries.front();
            m_deliveries.pop();
            delivery.dispatcher->dispatchEvent(*delivery.event);
            // The released raiser may destroy the event, so this must be its last use.
            delivery.event->signal.broadcast();
        }
    }
    for (const auto& task : tasks)
        task();
}

void WEventDispatchQueue::drop() {
    const std::vector<std::function<void()>> forgotten = std::exchange(m_tasks, {});
    const ScopedMutex lock(m_mutex);
    for (; !m_deliveries.empty(); m_deliveries.pop())
        m_deliveries.front().event->signal.broadcast();
    m_idle = true;
}

} // namespace qel
