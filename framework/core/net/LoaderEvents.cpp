/*
 * Delivers a loader's outcome on the main thread, then drops the listeners of a single-request
 * loader.
 */
#include "framework/core/net/LoaderEvents.h"

#include "framework/core/events/MainThread.h"

namespace qel {

void LoaderEvents::dispatchOutcome(WEvent&& event) {
    runOnMainThread([&] {
        // Read before the dispatch, because a listener may change the flag.
        const bool isLastRequest = autoDelete;
        dispatchEvent(event);
        if (isLastRequest)
            removeAllListeners();
    });
}

} // namespace qel
