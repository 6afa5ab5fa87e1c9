/*
 * Packs by compressing and then enciphering, and unpacks in the reverse order. Both ends must
 * agree on compression and hold each other's keys.
 */
#include "framework/core/net/WireCoding.h"

#include "BuildSettings.h"
#include "framework/core/crypto/RC4.h"

namespace qel {

WireCoding WireCoding::ofClient() {
    return {.sendKey = settings::kRequestKey,
            .recvKey = settings::kReplyKey,
            .compress = true,
            .maxUnpackedSize = kMaxReplySize};
}

WireCoding WireCoding::ofServer() {
    WireCoding coding = ofClient();
    // What the client sends is what the server receives, so the same two keys serve with their
    // roles exchanged.
    coding.sendKey.swap(coding.recvKey);
    return coding;
}

std::optional<std::string> WireCoding::pack(std::string text) const {
    if (compress && !ZLibUtil::deflate(text, text))
        return std::nullopt;
    // Comes after compression because enciphered bytes have no patterns left to compress.
    if (!sendKey.empty())
        RC4(sendKey).crypt(text);
    return text;
}

std::string WireCoding::unpack(std::string body, size_t maxSize) const {
    // RC4 is symmetric, so the call that enciphers also deciphers.
    if (!recvKey.empty())
        RC4(recvKey).crypt(body);
    if (compress && !ZLibUtil::inflate(body, body, maxSize))
        body.clear();
    return body;
}

} // namespace qel
