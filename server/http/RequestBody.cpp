#include "server/http/RequestBody.h"

#include "framework/core/streams/JsonText.h"

namespace server {
namespace {

/// A portrait, written as one number per line, deflates very well.
constexpr std::size_t kMaxTextSize = 2 * 1024 * 1024;

} // namespace

std::optional<Json::Value> readMessage(const qel::WireCoding& wire, std::string_view body) {
    Json::Value message;
    if (!qel::parseStrictJson(wire.unpack(std::string(body), kMaxTextSize), message))
        return std::nullopt;
    return message;
}

} // namespace server
