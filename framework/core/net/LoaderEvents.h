#pragma once

#include "framework/core/events/WEventDispatcher.h"

namespace qel {

/// The event side of a loader, which a worker thread may be the last to own.
class LoaderEvents : public WEventDispatcher {
public:
    /// Whether the loader serves one request only. It then drops its listeners once they have heard the outcome, so
    /// whatever they hold, the loader included, is released on the main thread.
    bool autoDelete = false;

protected:
    void dispatchOutcome(WEvent&& event);
};

} // namespace qel
