/*
 * Scrambles and restores bytes in place. decrypt undoes encrypt's steps in the opposite order, so
 * a change to one needs its mirror in the other; byte arithmetic wraps at 256 both ways.
 */
#include "framework/core/crypto/Crypt.h"

#include "framework/core/crypto/RC4.h"

#include <algorithm>

namespace qel {

void Crypt::encrypt(std::span<char> data, std::string_view key, uint8_t offset, uint8_t mask) {
    RC4(key).crypt(data);
    for (char& byte : data)
        byte = static_cast<char>((byte ^ mask) - offset);
    std::reverse(data.begin(), data.end());
}

void Crypt::decrypt(std::span<char> data, std::string_view key, uint8_t offset, uint8_t mask) {
    std::reverse(data.begin(), data.end());
    for (char& byte : data)
        byte = static_cast<char>((byte + offset) ^ mask);
    RC4(key).crypt(data);
}

} // namespace qel
