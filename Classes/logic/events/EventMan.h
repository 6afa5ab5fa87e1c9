#pragma once

#include "Classes/logic/events/Events.h"
#include "engine/base/Renewable.h"
#include "framework/core/events/WEventDispatcher.h"

/// The dispatcher through which the logic tells the screens what has changed. Every listener has run when a raise
/// returns.
class EventMan : public qel::WEventDispatcher {
public:
    static EventMan& getInstance();

    static void raise(std::string_view type) { getInstance().dispatchEvent(type); }
    static void raise(qel::WEvent&& event) { getInstance().dispatchEvent(event); }

private:
    friend engine::Renewable<EventMan>;

    EventMan() = default;
};
