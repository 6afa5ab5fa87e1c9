#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qel {

/// The cipher that scrambles data files, in place: RC4, then a mask and an offset on every byte, then reversal.
class Crypt {
public:
    static void encrypt(std::span<char> data, std::string_view key, uint8_t offset, uint8_t mask);
    static void decrypt(std::span<char> data, std::string_view key, uint8_t offset, uint8_t mask);
};

} // namespace qel
