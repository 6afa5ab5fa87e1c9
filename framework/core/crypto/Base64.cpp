/*
 * Converts between bytes and Base64 text through a 24-bit group held in an integer: three bytes on
 * one side, four digits on the other. Both directions rest on one alphabet, which decoding reads
 * through a reverse table built at compile time.
 */
#include "framework/core/crypto/Base64.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace qel {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupDigits = 4;
constexpr size_t kDigitBits = 6;
constexpr int kNoDigit = -1;

constexpr auto kDigitValues = [] {
    std::array<int, UCHAR_MAX + 1> values{};
    values.fill(kNoDigit);
    for (size_t digit = 0; digit < kAlphabet.size(); ++digit)
        values[static_cast<uint8_t>(kAlphabet[digit])] = static_cast<int>(digit);
    return values;
}();

/// Appends the whole bytes that the digits of one group hold.
void appendGroup(std::string& bytes, uint32_t group, size_t digits) {
    // Four digits hold 24 bits and give shifts of 16, 8 and 0. Three hold 18 and give 10 and 2,
    // dropping the last two bits; none give nothing.
    for (size_t bits = digits * kDigitBits; bits >= CHAR_BIT; bits -= CHAR_BIT)
        bytes += static_cast<char>(group >> (bits - CHAR_BIT));
}

} // namespace

std::string Base64::encode(std::string_view data) {
    std::string text;
    text.reserve((data.size() + kGroupBytes - 1) / kGroupBytes * kGroupDigits);
    for (size_t start = 0; start < data.size(); start += kGroupBytes) {
        const std::string_view bytes = data.substr(start, kGroupBytes);
        uint32_t group = 0;
        for (size_t index = 0; index < kGroupBytes; ++index)
            group = group << CHAR_BIT | (index < bytes.size() ? static_cast<uint8_t>(bytes[index]) : 0);
        for (size_t index = 0; index < kGroupDigits; ++index) {
            const uint32_t digit = group >> (kGroupDigits - 1 - index) * kDigitBits;
            // n bytes fill n + 1 digits and the rest is padding: "M" becomes "TQ==".
            text += index <= bytes.size() ? kAlphabet[digit % kAlphabet.size()] : kPadding;
        }
    }
    return text;
}

bool Base64::decode(std::string_view text, std::string& out) {
    std::string bytes;
    bytes.reserve(text.size() * kGroupBytes / kGroupDigits + 1);
    uint32_t group = 0;
    size_t digits = 0;
    for (const char character : text) {
        if (character == kPadding) {
            if (digits == 1)
                return false;
            appendGroup(bytes, group, digits);
            break;
        }
        // The cast keeps a char above 127 from becoming a negative index.
        const int value = kDigitValues[static_cast<uint8_t>(character)];
        if (value == kNoDigit)
            continue;
        // The group is not cleared between rounds; older bits move above those that appendGroup
        // reads.
        group = group << kDigitBits | static_cast<uint32_t>(value);
        if (++digits == kGroupDigits) {
            appendGroup(bytes, group, digits);
            digits = 0;
        }
    }
    // Assigned last, so a failure leaves out alone and text may be a view of it.
    out = std::move(bytes);
    return true;
}

} // namespace qel
