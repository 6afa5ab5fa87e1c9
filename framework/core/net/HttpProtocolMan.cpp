/*
 * Puts typed messages on the HTTP service's message queue and decodes what comes back. Outgoing
 * messages are encoded, packed and then checked for size; replies are unpacked and then decoded.
 * The object passes itself as the handler, so a `shared_ptr` must own it before it posts or gets.
 */
#include "framework/core/net/HttpProtocolMan.h"

#include "engine/base/Log.h"
#include "framework/core/net/HttpMan.h"

namespace qel {

void HttpProtocolMan::post(const std::string& url, const Protocol& message, int timeout) {
    std::string text;
    coder->encode(message, text);
    // Taken now because the text is moved away before the log needs its length.
    const size_t textSize = text.size();
    std::optional<std::string> body = pack(std::move(text));
    HttpMan& http = HttpMan::getInstance();
    if (!body) {
        engine::log("error:HttpProtocolMan::post, compress failed, length={}", textSize);
        return http.refuse({.isPost = true, .url = url}, shared_from_this());
    }
    // The limit applies to the packed bytes, not to the encoded text: 65536 bytes are sent, 65537
    // are refused.
    if (body->size() > kMaxBodySize) {
        engine::log("error:HttpProtocolMan::post, protocol length invalid, length={}", body->size());
        return http.refuse({.isPost = true, .url = url, .body = std::move(*body)}, shared_from_this());
    }
    http.post(url, std::move(*body), shared_from_this(), timeout, HttpMan::kMessageQueue);
}

void HttpProtocolMan::get(const std::string& url, int timeout) {
    HttpMan::getInstance().get(url, shared_from_this(), timeout, HttpMan::kMessageQueue);
}

void HttpProtocolMan::onResponseSuccess(const HttpReq& request, const std::string& body) {
    if (const auto reply = coder->decode(unpack(body)))
        return onResponseSuccess(request, *reply);
    engine::log("error:HttpProtocolMan, received invalid protocol");
    // Virtual, so a subclass hears of an undecodable answer just as it hears of a failed transfer.
    onResponseFailed(request);
}

} // namespace qel
