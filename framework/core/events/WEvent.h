#pragma once

#include "framework/core/threads/Signal.h"

#include <string>
#include <string_view>

namespace qel {

class WEventDispatcher;

/// Something that happened, known by its type; subclasses add what listeners need to know. The raiser owns it.
class WEvent {
public:
    explicit WEvent(std::string_view eventType) : type(eventType) {}
    virtual ~WEvent() = default;

    const std::string type;
    /// The dispatcher that delivers the event; null until it reaches a listener.
    WEventDispatcher* target = nullptr;
    /// Releases a raiser on another thread once the main thread has delivered the event.
    Signal signal{false};
};

} // namespace qel
