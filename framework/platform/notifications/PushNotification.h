#pragma once

#include "engine/base/Renewable.h"
#include "framework/core/events/WEventDispatcher.h"

namespace qel {

class Protocol;

/// Raised when `PushNotification::deviceToken` has been stored.
inline constexpr char kEventTypeOnGetDeviceToken[] = "kEventTypeOnGetDeviceToken";
inline constexpr char kEventTypeSetDeviceToken[] = "kEventTypeSetDeviceToken";
inline constexpr char kEventTypeNewPushProtocol[] = "kEventTypeNewPushProtocol";

/// Carries the device token to the main thread.
struct PushSetDeviceTokenEvent : WEvent {
    explicit PushSetDeviceTokenEvent(std::string token)
        : WEvent(kEventTypeSetDeviceToken), deviceToken(std::move(token)) {}

    std::string deviceToken;
};

/// Carries a pushed message to the main thread.
struct PushProtocolEvent : WEvent {
    explicit PushProtocolEvent(const Protocol& message) : WEvent(kEventTypeNewPushProtocol), protocol(message) {}

    const Protocol& protocol;
};

/// Takes the messages that the game servers push and hands each to its processor, like a reply.
class PushNotification : public WEventDispatcher {
public:
    /// What the servers address this device by; empty until the push service reports it.
    std::string deviceToken;

    static PushNotification& getInstance();

    /// Starts the push service.
    void init();

    // The push service calls these two on its own thread.
    void setDeviceToken(const std::string& token);
    void onNotify(const std::string& payload);

private:
    friend engine::Renewable<PushNotification>;

    PushNotification();

    void onEventSetDeviceToken(const PushSetDeviceTokenEvent& event);
    void onEventNewPush(const PushProtocolEvent& event);
};

} // namespace qel
