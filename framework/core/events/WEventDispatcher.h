#pragma once

#include "framework/core/events/WEvent.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qel {

/// Keeps listeners by event type and calls them on the main thread, whichever thread raises the event.
/// Listeners are added and removed on the main thread only.
class WEventDispatcher {
public:
    using Callback = std::function<void(WEvent&)>;

    virtual ~WEventDispatcher() = default;

    /// Adds a member function of `owner`, or a lambda. Either takes nothing, or a reference to the event's class:
    ///
    ///     loader.addEventListener(kEventTypeLoadComplete, this, &Avatar::onLoaded);
    ///     loader.addEventListener(kEventTypeLoadFailed, this, [this](const URLLoadEvent& event) { ... });
    ///
    /// The owner's address is the key for removal. Higher priorities are called first. A second listener with the same
    /// type, owner, tag and priority is ignored.
    template <typename Owner, typename Listener>
    void addEventListener(std::string_view type, Owner* owner, Listener listener, std::string_view tag = {},
                          int priority = 0) {
        insert(type, {priority, owner, std::string(tag), toCallback(owner, std::move(listener))});
    }

    void removeEventListener(std::string_view type, const void* owner, std::string_view tag = {}, int priority = 0);
    void removeAllForListener(const void* owner);
    void removeAllListeners();
    [[nodiscard]] bool hasEventListener(std::string_view type) const;

    /// Calls the listeners that the type has now, even those that an earlier one removes; a listener may destroy the
    /// dispatcher. Off the main thread, it blocks until the main thread's next frame has done so.
    void dispatchEvent(WEvent& event);
    void dispatchEvent(WEvent&& event) { dispatchEvent(event); }
    /// Dispatches an event that carries nothing but its type.
    void dispatchEvent(std::string_view type) { dispatchEvent(WEvent(type)); }

private:
    struct WEventCallBackRecord {
        int priority;
        const void* owner;
        std::string tag;
        Callback callback;

        [[nodiscard]] bool matches(const void* otherOwner, std::string_view otherTag, int otherPriority) const;
    };

    /// Only names the event class that a member function or a lambda's call operator takes.
    template <typename Result, typename Class, typename Event>
    static Event& eventOf(Result (Class::*)(Event&));
    template <typename Result, typename Class, typename Event>
    static Event& eventOf(Result (Class::*)(Event&) const);
    template <typename Lambda>
    static auto eventOf(const Lambda&) -> decltype(eventOf(&Lambda::operator()));

    template <typename Owner, typename Listener>
    static Callback toCallback([[maybe_unused]] Owner* owner, Listener listener) {
        if constexpr (std::is_invocable_v<Listener>) {
            return [listener = std::move(listener)](WEvent&) mutable { listener(); };
        } else if constexpr (!std::is_member_function_pointer_v<Listener>) {
            return forEvent<decltype(eventOf(listener))>(std::move(listener));
        } else if constexpr (std::is_invocable_v<Listener, Owner*>) {
            return [owner, listener](WEvent&) { (owner->*listener)(); };
        } else {
            return forEvent<decltype(eventOf(listener))>(std::bind_front(listener, owner));
        }
    }

    template <typename EventReference, typename Function>
    static Callback forEvent(Function function) {
        return [function = std::move(function)](WEvent& event) mutable {
            if (auto* typed = dynamic_cast<std::remove_reference_t<EventReference>*>(&event))
                function(*typed);
            else
                logWrongClass(event);
        };
    }

    static void logWrongClass(const WEvent& event);
    void insert(std::string_view type, WEventCallBackRecord record);

    /// Each type's listeners, in the order in which they are called. No list is empty.
    std::map<std::string, std::vector<WEventCallBackRecord>, std::less<>> m_listeners;
};

} // namespace qel
