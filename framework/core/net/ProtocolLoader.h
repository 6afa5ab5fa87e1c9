#pragma once

#include "framework/core/net/HttpProtocolMan.h"
#include "framework/core/net/LoaderEvents.h"

namespace qel {

inline constexpr std::string_view kEventTypeProtocolLoaderComplete = "kEventTypeProtocolLoaderComplete";

/// The end of a request.
struct ProtocolLoaderCompleteEvent : WEvent {
    explicit ProtocolLoaderCompleteEvent(const Protocol* reply)
        : WEvent(kEventTypeProtocolLoaderComplete), protocol(reply) {}

    /// The reply, valid during the dispatch only; null when the request failed.
    const Protocol* protocol;
};

/// One request to a game server, whose reply or failure arrives on the main thread as a completion event.
class ProtocolLoader : public HttpProtocolMan, public LoaderEvents {
public:
    [[nodiscard]] static std::shared_ptr<ProtocolLoader> newInstance();

    using HttpProtocolMan::onResponseSuccess;
    void onResponseSuccess(const HttpReq& request, const Protocol& reply) override;
    void onResponseFailed(const HttpReq& request) override;
};

} // namespace qel
