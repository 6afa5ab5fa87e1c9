/*
 * Turns tokens, passwords and identities into the hexadecimal text that is stored for them, and
 * checks passwords and signatures against what is given. Tokens and passwords come back
 * differently each time, while hashToken and digestIdentity repeat their result, so a stored row
 * can be found by it. OpenSSL does the work, and check() turns its failures into exceptions, so no
 * digest is used half made.
 */
#include "server/base/Secrets.h"

#include "BuildSettings.h"
#include "framework/core/crypto/Base64.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace server::secrets {
namespace {

constexpr std::size_t kTokenBytes = 16;
// Not stored with the hashes: with another value here, isPassword would reject every password
// hashed before.
constexpr int kHashRounds = 100'000;

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string toHex(const auto& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

void check(int result) {
    if (result != 1)
        throw std::runtime_error("the cryptographic library failed");
}

// CRYPTO_memcmp reads the same number of bytes from both, so the sizes have to match first.
bool equalInConstantTime(std::string_view one, std::string_view other) {
    return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

// The salt goes in as its text, not decoded from hexadecimal. With makeToken's 32 digits the
// result is 32 + 1 + 64 = 97 characters.
std::string hashWithSalt(std::string_view password, std::string_view salt) {
    const std::vector<unsigned char> saltBytes(salt.begin(), salt.end());
    Digest digest;
    check(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), saltBytes.data(),
                            static_cast<int>(saltBytes.size()), kHashRounds, EVP_sha256(), digest.size(),
                            digest.data()));
    return fmt::format("{}:{}", salt, toHex(digest));
}

Digest hmac(std::string_view key, std::string_view message) {
    const std::vector<unsigned char> bytes(message.begin(), message.end());
    Digest digest;
    // HMAC returns a pointer, which the comparison turns into the 1 that check() expects.
    check(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytes.data(), bytes.size(), digest.data(),
               nullptr) != nullptr);
    return digest;
}

} // namespace

std::string makeToken() {
    std::array<unsigned char, kTokenBytes> bytes;
    check(RAND_bytes(bytes.data(), bytes.size()));
    return toHex(bytes);
}

std::string hashToken(std::string_view token) {
    Digest digest;
    check(EVP_Digest(token.data(), token.size(), digest.data(), nullptr, EVP_sha256(), nullptr));
    return toHex(digest);
}

std::string hashPassword(std::string_view password) {
    return hashWithSalt(password, makeToken());
}

bool isPassword(std::string_view password, std::string_view stored) {
    // Hashes again with the salt before the colon. Without a colon all of `stored` serves as salt,
    // and the longer result cannot equal it.
    return equalInConstantTime(hashWithSalt(password, stored.substr(0, stored.find(':'))), stored);
}

std::string digestIdentity(std::string_view identity) {
    return toHex(hmac(settings::kIdentityKey, identity));
}

bool isSignature(std::string_view signature, std::string_view message, std::string_view key) {
    const Digest digest = hmac(key, message);
    return equalInConstantTime(qel::Base64::encode(std::string(digest.begin(), digest.end())), signature);
}

} // namespace server::secrets
