#pragma once

#include "framework/core/events/WEventDispatcher.h"
#include "framework/core/net/HttpProtocolMan.h"

namespace qel {

inline constexpr std::string_view kEventTypeHttpNewProtocol = "kEventTypeHttpNewProtocol";
inline constexpr std::string_view kEventTypeHttpProtocolError = "kEventTypeHttpProtocolError";

/// A request and its reply, which is null when it failed. Both are valid during the dispatch only.
struct HttpProtocolEvent : WEvent {
    HttpProtocolEvent(const HttpReq& request, const Protocol* reply)
        : WEvent(kEventTypeHttpNewProtocol), req(request), protocol(reply) {}

    const HttpReq& req;
    const Protocol* protocol;
};

/// A request, as it was sent, that got no reply or one that nobody processes.
struct HttpProtocolErrorEvent : WEvent {
    HttpProtocolErrorEvent(std::string_view eventType, std::string requestUrl, std::string requestBody)
        : WEvent(eventType), url(std::move(requestUrl)), body(std::move(requestBody)) {}

    std::string url;
    std::string body;
};

/// The long-lived transport, which hands each reply to the processor of its type on the main thread.
class EventHttpProtocolMan : public HttpProtocolMan, public WEventDispatcher {
public:
    static EventHttpProtocolMan& getInstance();

    EventHttpProtocolMan();

    using HttpProtocolMan::onResponseSuccess;
    void onResponseSuccess(const HttpReq& request, const Protocol& reply) override;
    void onResponseFailed(const HttpReq& request) override;

private:
    void onNewProtocol(const HttpProtocolEvent& event);
};

} // namespace qel
