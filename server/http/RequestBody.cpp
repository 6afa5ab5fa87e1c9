#include "server/http/RequestBody.h"

#include "framework/core/net/HttpProtocolMan.h"
#include "framework/core/streams/StrictJson.h"
#include "server/http/FreedMemory.h"

namespace server {
namespace {

/// The largest request that the game sends is a portrait: a number for each byte of the picture. A picture's bytes
/// hardly deflate, so the largest body that the game sends holds fewer of them than it has bytes.
constexpr std::size_t kMaxPortraitBytes = qel::HttpProtocolMan::kMaxBodySize;
/// The game writes each of those numbers on a line of its own, six spaces deep: "      -128,\n" is the longest line,
/// and 768 KiB of them leave room for the rest of the message.
constexpr std::size_t kMaxTextSize = std::size_t{1024} * 1024;
/// A request is an object whose members hold at most a record or a portrait's array.
constexpr qel::JsonLimits kLimits{.values = kMaxPortraitBytes + 64, .depth = 4};
/// The tree of a longer text, if it is built, takes megabytes that the allocator would keep.
constexpr std::size_t kLargeTextSize = qel::HttpProtocolMan::kMaxBodySize;

} // namespace

std::optional<Json::Value> readMessage(const qel::WireCoding& wire, std::string_view body) {
    const std::string text = wire.unpack(std::string(body), kMaxTextSize);
    if (text.size() > kLargeTextSize)
        releaseFreedMemorySoon();
    Json::Value message;
    if (!qel::parseStrictJson(text, message, kLimits))
        return std::nullopt;
    return message;
}

} // namespace server
