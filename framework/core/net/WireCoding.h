#pragma once

#include "framework/core/crypto/ZLibUtil.h"

#include <optional>
#include <string>

namespace qel {

/// How one end of a connection packs the bodies that it sends and unpacks those that it receives: raw deflate, then
/// RC4 keyed afresh for every body. An empty key leaves that direction in the clear.
struct WireCoding {
    /// The game's end of its talk with the game servers.
    [[nodiscard]] static WireCoding ofClient();
    /// The other end.
    [[nodiscard]] static WireCoding ofServer();

    /// Nothing when the text cannot be compressed, as an empty one cannot.
    [[nodiscard]] std::optional<std::string> pack(std::string text) const;
    /// Empty when the body does not inflate, or would grow beyond `maxSize`.
    [[nodiscard]] std::string unpack(std::string body, size_t maxSize = ZLibUtil::kAnySize) const;

    std::string sendKey;
    std::string recvKey;
    bool compress = false;
};

} // namespace qel
