#pragma once

#include "framework/core/net/HttpHandler.h"
#include "framework/core/net/WireCoding.h"
#include "framework/core/streams/ProtocolCoder.h"

namespace qel {

/// Carries messages to a game server and turns its answers into messages. Set the coder and the wire coding first.
class HttpProtocolMan : public HttpHandler, public WireCoding {
public:
    static constexpr size_t kMaxBodySize = 65536;

    /// Sets both keys and the compression at once.
    void setWireCoding(WireCoding coding) { static_cast<WireCoding&>(*this) = std::move(coding); }

    /// Encodes the message now and queues it. One that cannot be packed, or is too large, is not sent and fails.
    void post(const std::string& url, const Protocol& message, int timeout);
    void get(const std::string& url, int timeout);

    void onResponseSuccess(const HttpReq& request, const std::string& body) override;
    /// Also hears of an answer that is no message.
    void onResponseFailed(const HttpReq&) override {}
    /// Receives the reply on the worker thread; it lives only as long as this call.
    virtual void onResponseSuccess(const HttpReq&, const Protocol&) {}

    const ProtocolCoder* coder = nullptr;
};

} // namespace qel
