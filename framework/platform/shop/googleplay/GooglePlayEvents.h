#pragma once

#include "framework/core/events/WEvent.h"
#include "framework/platform/shop/googleplay/GooglePlayStore.h"

namespace qel {

inline constexpr char kEventTypeGooglePlayFinishInit[] = "kEventTypeGooglePlayFinishInit";
inline constexpr char kEventTypeGooglePlayFinishQueryInventory[] = "kEventTypeGooglePlayFinishQueryInventory";
inline constexpr char kEventTypeGooglePlayFinishPurchase[] = "kEventTypeGooglePlayFinishPurchase";
inline constexpr char kEventTypeGooglePlayFinishConsume[] = "kEventTypeGooglePlayFinishConsume";

/// An answer of the billing service. What a subclass points to may be null, and is valid during the dispatch only.
struct GooglePlayEvent : WEvent {
    GooglePlayEvent(std::string_view eventType, int code) : WEvent(eventType), result(code) {}

    [[nodiscard]] bool succeeded() const { return result == 0; }

    int result;
};

/// The service is set up, or cannot be.
struct GooglePlayFinishInitEvent : GooglePlayEvent {
    explicit GooglePlayFinishInitEvent(int code) : GooglePlayEvent(kEventTypeGooglePlayFinishInit, code) {}
};

/// The end of an inventory query.
struct GooglePlayFinishQueryInventoryEvent : GooglePlayEvent {
    GooglePlayFinishQueryInventoryEvent(int code, const GooglePlayInventory* found)
        : GooglePlayEvent(kEventTypeGooglePlayFinishQueryInventory, code), inventory(found) {}

    const GooglePlayInventory* inventory;
};

/// The end of a payment.
struct GooglePlayFinishPurchaseEvent : GooglePlayEvent {
    GooglePlayFinishPurchaseEvent(int code, const GooglePlayPurchase* bought)
        : GooglePlayEvent(kEventTypeGooglePlayFinishPurchase, code), purchase(bought) {}

    const GooglePlayPurchase* purchase;
};

/// The end of a request to consume a purchase.
struct GooglePlayFinishConsumeEvent : GooglePlayEvent {
    GooglePlayFinishConsumeEvent(int code, const GooglePlayPurchase* consumed)
        : GooglePlayEvent(kEventTypeGooglePlayFinishConsume, code), purchase(consumed) {}

    const GooglePlayPurchase* purchase;
};

} // namespace qel
