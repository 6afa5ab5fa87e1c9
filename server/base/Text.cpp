#include "server/base/Text.h"

#include <bit>

namespace server {

bool isPlainLine(std::string_view text, std::size_t maxCharacters) {
    constexpr unsigned char kDelete = 0x7F;
    constexpr int kLongestSequence = 4;

    std::size_t characters = 0;
    int bytesOwed = 0;
    for (const unsigned char byte : text) {
        // A byte's leading ones tell its role: none for ASCII, one for a continuation, else its sequence's length.
        const int ones = std::countl_one(byte);
        if (byte < ' ' || byte == kDelete || ones > kLongestSequence || (ones == 1) != (bytesOwed > 0))
            return false;
        if (ones == 1) {
            --bytesOwed;
        } else {
            ++characters;
            bytesOwed = ones == 0 ? 0 : ones - 1;
        }
    }
    return bytesOwed == 0 && characters > 0 && characters <= maxCharacters && text.front() != ' ' && text.back() != ' ';
}

} // namespace server
