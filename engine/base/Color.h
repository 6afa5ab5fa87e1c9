/*
 * Holds a colour in four bytes, opaque white by default.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour with straight alpha.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    /// The opaque colour 0xRRGGBB.
    static constexpr Color rgb(uint32_t value) {
        // Each cast keeps the low eight bits: 0x336699 >> 8 is 0x3366, which leaves 0x66 for
        // green. Alpha, not listed, keeps its default of 255.
        return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    }

    [[nodiscard]] constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

} // namespace engine
