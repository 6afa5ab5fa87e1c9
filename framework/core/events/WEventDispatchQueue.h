#pragma once

#include "engine/base/Immortal.h"
#include "framework/core/threads/Mutex.h"

#include <atomic>
#include <functional>
#include <queue>
#include <vector>

namespace qel {

class WEvent;
class WEventDispatcher;

/// The events that other threads have raised, waiting for the main thread's next frame.
class WEventDispatchQueue {
public:
    static WEventDispatchQueue& getInstance();

    /// The dispatcher and the event must live until the event's signal is set.
    void add(WEventDispatcher& dispatcher, WEvent& event);
    /// Runs a task of the main thread at the next update, after the events, so that what it tells reaches listeners on
    /// a later frame than the call that gave rise to it. Main thread only.
    void addLater(std::function<void()> task);
    /// Delivers every waiting event and releases its raiser, then runs the tasks added before. The main thread calls it
    /// once a frame.
    void update(float dt = 0);
    /// Releases the raiser of every waiting event without delivering it, and forgets the tasks, for a test whose
    /// listeners have gone.
    void drop();

private:
    friend engine::Immortal<WEventDispatchQueue>;

    struct Delivery {
        WEventDispatcher* dispatcher;
        WEvent* event;
    };

    WEventDispatchQueue() = default;

    std::atomic<bool> m_idle = true;
    std::queue<Delivery> m_deliveries;
    Mutex m_mutex;
    /// Only the main thread touches them, so they need no lock; a task may add another.
    std::vector<std::function<void()>> m_tasks;
};

} // namespace qel
