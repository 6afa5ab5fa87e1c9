#pragma once

#include <string>
#include <string_view>

namespace server::secrets {

/// 32 hexadecimal digits that nobody can guess.
[[nodiscard]] std::string makeToken();
/// What is stored in a token's place.
[[nodiscard]] std::string hashToken(std::string_view token);

/// What is stored in place of a login's identity, which is all that a guest shows to log in: a digest under the
/// server's key, which is the same each time, so that the identity can be found by it.
[[nodiscard]] std::string digestIdentity(std::string_view identity);

/// What is stored in a password's place: a fresh salt and a slow hash.
[[nodiscard]] std::string hashPassword(std::string_view password);
[[nodiscard]] bool isPassword(std::string_view password, std::string_view stored);

/// Whether the signature is the Base64 of the message's HMAC-SHA256 under that key.
[[nodiscard]] bool isSignature(std::string_view signature, std::string_view message, std::string_view key);

} // namespace server::secrets
