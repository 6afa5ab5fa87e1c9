#pragma once

#include "framework/core/crypto/ZLibUtil.h"

#include <optional>
#include <string>
#include <utility>

namespace qel {

/// How one end of a connection packs the bodies that it sends and unpacks those that it receives: raw deflate, then
/// RC4 keyed afresh for every body. An empty key leaves that direction in the clear.
struct WireCoding {
    /// What a game server's reply inflates to at most: far more than the largest that it sends, the configuration of
    /// some 12 KB, and few enough values that the tree of a hostile server's reply stays within tens of megabytes.
    static constexpr size_t kMaxReplySize = size_t{1024} * 1024;

    /// The game's end of its talk with the game servers.
    [[nodiscard]] static WireCoding ofClient();
    /// The other end.
    [[nodiscard]] static WireCoding ofServer();

    /// Nothing when the text cannot be compressed, as an empty one cannot.
    [[nodiscard]] std::optional<std::string> pack(std::string text) const;
    /// Empty when the body does not inflate, or would grow beyond `maxSize`.
    [[nodiscard]] std::string unpack(std::string body, size_t maxSize) const;
    /// As above, up to `maxUnpackedSize`.
    [[nodiscard]] std::string unpack(std::string body) const { return unpack(std::move(body), maxUnpackedSize); }

    std::string sendKey;
    std::string recvKey;
    bool compress = false;
    size_t maxUnpackedSize = ZLibUtil::kAnySize;
};

} // namespace qel
