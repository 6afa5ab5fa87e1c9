#pragma once

#include "engine/base/Immortal.h"
#include "framework/core/threads/Mutex.h"

#include <atomic>
#include <queue>

namespace qel {

class WEvent;
class WEventDispatcher;

/// The events that other threads have raised, waiting for the main thread's next frame.
class WEventDispatchQueue {
public:
    static WEventDispatchQueue& getInstance();

    /// The dispatcher and the event must live until the event's signal is set.
    void add(WEventDispatcher& dispatcher, WEvent& event);
    /// Delivers every waiting event and releases its raiser. The main thread calls it once a frame.
    void update(float dt = 0);
    /// Releases the raiser of every waiting event without delivering it, for a test whose listeners have gone.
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
};

} // namespace qel
