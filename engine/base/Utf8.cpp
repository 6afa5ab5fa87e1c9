/*
 * Converts between UTF-8 and UTF-32 by two tables that both directions index by the number of
 * trail bytes. Decoding takes one character at a time off the front of the text and steps over a
 * malformed byte, so it advances at each turn. Encoding picks the first length whose range holds
 * the character.
 */
#include "engine/base/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {

namespace {

constexpr int kBitsPerTrailByte = 6;
constexpr char32_t kTrailMask = 0x3F;
constexpr char32_t kTrailMark = 0x80;
constexpr size_t kLongestSequence = 4;
/// By the number of trail bytes: the first character that needs them, and the mark on the lead byte.
constexpr std::array<char32_t, kLongestSequence + 1> kFirstCharacter{0, 0x80, 0x800, 0x10000, 0x110000};
constexpr std::array<char32_t, kLongestSequence> kLeadMark{0, 0xC0, 0xE0, 0xF0};

bool isSurrogate(char32_t character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

/// Takes a well-formed sequence off the front of a text.
std::optional<char32_t> takeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    // The leading ones of the first byte give the length: 0xE2 has three, so two trail bytes
    // follow, while 0x41 has none and stands alone. A single one marks a trail byte, which cannot
    // start a character.
    const auto ones = static_cast<size_t>(std::countl_one(lead));
    const size_t trailBytes = ones == 0 ? 0 : ones - 1;
    if (ones == 1 || ones > kLongestSequence || trailBytes >= utf8.size())
        return {};
    char32_t character = lead ^ kLeadMark[trailBytes];
    for (const char trail : utf8.substr(1, trailBytes)) {
        // The xor clears the mark of a true trail byte and leaves at most 0x3F; another byte keeps
        // a high bit and fails the test.
        const char32_t bits = static_cast<unsigned char>(trail) ^ kTrailMark;
        if (bits > kTrailMask)
            return {};
        character = character << kBitsPerTrailByte | bits;
    }
    // The lower bound refuses overlong forms: 0xC0 0x80 decodes to 0, which is below the 0x80 that
    // a trail byte requires.
    if (character < kFirstCharacter[trailBytes] || character >= kFirstCharacter.back() || isSurrogate(character))
        return {};
    utf8.remove_prefix(1 + trailBytes);
    return character;
}

} // namespace

std::u32string toUtf32(std::string_view utf8) {
    std::u32string characters;
    while (!utf8.empty()) {
        const auto character = takeCharacter(utf8);
        // A failed take leaves the text as it was, so the bad byte is dropped here and decoding
        // resumes at the next one.
        if (!character)
            utf8.remove_prefix(1);
        characters += character.value_or(U'\uFFFD');
    }
    return characters;
}

std::string toUtf8(std::u32string_view characters) {
    std::string utf8;
    for (const char32_t character : characters) {
        size_t trailBytes = 0;
        while (trailBytes + 1 < kLongestSequence && character >= kFirstCharacter[trailBytes + 1])
            ++trailBytes;
        // The lead byte takes the topmost bits and the loop hands out the rest, six at a time:
        // U+20AC has two trail bytes and becomes 0xE2 0x82 0xAC.
        utf8 += static_cast<char>(kLeadMark[trailBytes] | character >> (kBitsPerTrailByte * trailBytes));
        while (trailBytes-- > 0)
            utf8 += static_cast<char>(kTrailMark | (character >> (kBitsPerTrailByte * trailBytes) & kTrailMask));
    }
    return utf8;
}

} // namespace engine
