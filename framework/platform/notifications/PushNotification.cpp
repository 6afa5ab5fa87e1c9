/*
 * Turns what the push service reports into events, which this same object listens to and handles.
 * A token is stored and then announced to other listeners; a payload is decoded and goes to the
 * processor for its protocol type. A payload that can't be decoded, or whose type has no
 * processor, is logged and dropped.
 */
#include "framework/platform/notifications/PushNotification.h"

#include "engine/base/Log.h"
#include "framework/core/streams/Processor.h"
#include "framework/core/streams/ProtocolCoder.h"
#include "framework/platform/notifications/android/PushBridge.h"

namespace qel {

PushNotification& PushNotification::getInstance() {
    static engine::Renewable<PushNotification> instance;
    return *instance;
}

// Listening starts with construction, so the object handles its own events from the first report
// on.
PushNotification::PushNotification() {
    addEventListener(kEventTypeNewPushProtocol, this, &PushNotification::onEventNewPush);
    addEventListener(kEventTypeSetDeviceToken, this, &PushNotification::onEventSetDeviceToken);
}

void PushNotification::init() {
    qel_android_push_init();
}

void PushNotification::setDeviceToken(const std::string& token) {
    dispatchEvent(PushSetDeviceTokenEvent(token));
}

void PushNotification::onNotify(const std::string& payload) {
    if (const auto message = JsonProtocolCoder::getDefaultInstance().decode(payload))
        dispatchEvent(PushProtocolEvent(*message));
    else
        engine::log("error:PushNotification::onNotify, Fail to decode the the protocol!");
}

void PushNotification::onEventSetDeviceToken(const PushSetDeviceTokenEvent& event) {
    // Stored before the announcement, because that event carries no token and its listeners have
    // to read the field.
    deviceToken = event.deviceToken;
    dispatchEvent(kEventTypeOnGetDeviceToken);
}

void PushNotification::onEventNewPush(const PushProtocolEvent& event) {
    if (const auto processor = Processor::getProcessor(event.protocol.type))
        processor->process(event.protocol);
    else
        engine::log("error:Fail to find processor for protocol {}", event.protocol.type);
}

} // namespace qel
