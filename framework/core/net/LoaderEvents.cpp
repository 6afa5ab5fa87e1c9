#include "framework/core/net/LoaderEvents.h"

namespace qel {

void LoaderEvents::dispatchOutcome(WEvent&& event) {
    // Both steps must happen in one visit to the main thread, which an event on a dispatcher of their own provides.
    WEventDispatcher relay;
    relay.addEventListener(event.type, this, [this, &event] {
        const bool isLastRequest = autoDelete;
        dispatchEvent(event);
        if (isLastRequest)
            removeAllListeners();
    });
    relay.dispatchEvent(event.type);
}

} // namespace qel
