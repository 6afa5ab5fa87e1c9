/*
 * Sends requests to the game servers and hands their replies on. Each request gets its own loader,
 * is stamped with version, platform and login token, and is posted; on completion the reply goes
 * to the processor for its type or, failing that, to the sender's callbacks. While replies are
 * handed on, m_answeredToken holds the token the request was sent with, so that processors can
 * recognise a reply to an earlier login. m_listeners lets a listener drop out before its replies
 * arrive.
 */
#include "Classes/logic/requests/MsgMan.h"

#include "Classes/logic/ClientVersion.h"
#include "Classes/logic/Screens.h"
#include "Classes/logic/model/Game.h"
#include "Classes/logic/requests/S2CProtocolManager.h"
#include "Classes/logic/text/Localize.h"
#include "Classes/protocol/Message.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/core/net/EventHttpProtocolMan.h"
#include "framework/core/net/ProtocolLoader.h"
#include "framework/core/streams/Processor.h"
#include "framework/core/streams/ProtocolCoder.h"
#include "framework/core/util/Random.h"

#include <utility>

namespace {

constexpr float kNoticeSeconds = 1;

void configure(qel::HttpProtocolMan& transport) {
    transport.coder = &qel::JsonProtocolCoder::getDefaultInstance();
    transport.setWireCoding(qel::WireCoding::ofClient());
}

// A registered processor takes the message alone; onSuccess is then not called, even if the sender
// gave one.
void deliver(const qel::Protocol& message, const ReplyCallbacks& callbacks) {
    if (const auto processor = qel::Processor::getProcessor(message.type))
        processor->process(message);
    else if (callbacks.onSuccess)
        callbacks.onSuccess(message);
}

// A batch is delivered message by message, so onSuccess may run several times or not at all for
// one request. Null means that no reply came.
void route(const qel::Protocol* reply, const ReplyCallbacks& callbacks) {
    if (const auto* batch = dynamic_cast<const S2CProtocolList*>(reply)) {
        for (const auto& message : batch->protocolList.protocols)
            deliver(*message, callbacks);
    } else if (reply) {
        deliver(*reply, callbacks);
    } else if (callbacks.onFailure) {
        callbacks.onFailure();
    }
    // Outside the chain above, so that it follows success and failure alike.
    if (callbacks.onEnd)
        callbacks.onEnd();
}

} // namespace

MsgMan& MsgMan::getInstance() {
    static engine::Renewable<MsgMan> s_instance;
    return *s_instance;
}

void MsgMan::init(const std::string& gateServerUrl) {
    m_gateServerUrl = gateServerUrl;
    auto& transport = qel::EventHttpProtocolMan::getInstance();
    configure(transport);
    transport.addEventListener(qel::kEventTypeHttpProtocolError, this, &MsgMan::onHttpProtocolError);
    S2CProtocolManager::getInstance().init();
}

void MsgMan::onHttpProtocolError() {
    Screens::getInstance().showBusy(localize("network.error"), kNoticeSeconds);
}

const std::string& MsgMan::getRandomLogicServerUrl() const {
    const std::size_t last = m_logicServerUrls.size() - 1;
    // With a single server, no random number is drawn.
    return m_logicServerUrls.at(last == 0 ? 0 : qel::Random::i64RandomUniform(last));
}

void MsgMan::fillBaseInfo(C2SProtocolBase& request) {
    const qel::QELConfig& channel = qel::QELConfigMan::getConfig();
    request.version = kClientVersion;
    request.appId = channel.appId;
    request.targetPlatform = qel::QELConfigMan::_targetPlatform;
    request.releasePlatform = channel.releasePlatform;
    request.token = Game::getInstance().token;
}

void MsgMan::sendRequestWithCallBack(const std::string& url, C2SProtocolBase& request, Callbacks callbacks,
                                     int timeout) {
    const auto loader = qel::ProtocolLoader::newInstance();
    configure(*loader);
    loader->autoDelete = true;
    // Must come before the listener is added, because the lambda copies the token that this call
    // puts into the request.
    fillBaseInfo(request);
    // The callbacks are captured by value, since the caller's object may be gone when the reply
    // comes. The loader is captured weakly, because it holds this listener and a strong pointer
    // would keep it alive in a cycle.
    loader->addEventListener(qel::kEventTypeProtocolLoaderComplete, this,
                             [this, sent = std::weak_ptr(loader), callbacks,
                              token = request.token](const qel::ProtocolLoaderCompleteEvent& event) {
                                 // Erased before routing, so a callback that calls
                                 // removeAllCallbacksForListener no longer finds the loader that
                                 // is just reporting.
                                 m_listeners.erase(sent.lock());
                                 // The previous value is put back afterwards, so a reply handled
                                 // inside another one's callback does not disturb the outer
                                 // answer.
                                 const auto outer = std::exchange(m_answeredToken, token);
                                 route(event.protocol, callbacks);
                                 m_answeredToken = outer;
                             });
    // Entered before the post, so that the completion handler finds the entry to erase. Requests
    // without a listener cannot be cancelled.
    if (callbacks.listener)
        m_listeners[loader] = callbacks.listener;
    loader->post(url, request, timeout);
}

void MsgMan::sendRequestToGateServerWithCallBack(C2SProtocolBase& request, Callbacks callbacks) {
    sendRequestWithCallBack(m_gateServerUrl, request, callbacks, kTimeoutSeconds);
}

bool MsgMan::sendRequestToLogicServerWithCallBack(C2SProtocolBase& request, Callbacks callbacks, int timeout) {
    if (!hasLogicServer())
        return false;
    sendRequestWithCallBack(getRandomLogicServerUrl(), request, callbacks, timeout);
    return true;
}

bool MsgMan::isAnsweringAnotherLogin() const {
    // The stored token is empty outside a reply, which gives false. Game's token is read afresh,
    // so the answer can change during a batch if one of its messages changes the login.
    return m_answeredToken && *m_answeredToken != Game::getInstance().token;
}

void MsgMan::removeAllCallbacksForListener(const void* listener) {
    std::erase_if(m_listeners, [&](const auto& entry) {
        if (entry.second != listener)
            return false;
        // Removes the completion handler itself, so onFailure and onEnd do not run either. The
        // request is not taken back from the server.
        entry.first->removeAllListeners();
        return true;
    });
}
