#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// How much of the spare room an alignment leaves to the left of a text, or above it.
constexpr float leadingShare(TextHAlignment alignment) {
    return static_cast<float>(alignment) / 2;
}
constexpr float leadingShare(TextVAlignment alignment) {
    return static_cast<float>(alignment) / 2;
}

/// What becomes of a text that does not fit its area. Shrink and Ellipsis wrap only as far as the area has a
/// height with room for more lines.
enum class TextOverflow {
    /// The lines wrap and run over the area's height.
    Wrap,
    /// The type gets smaller, down to a limit; what is still too long then ends in an ellipsis.
    Shrink,
    Ellipsis,
};

struct TextStyle {
    /// A name with "black" or "bold" in it, in any case, is that weight of Lato; every other is Lato Regular.
    std::string fontName{};
    float fontSize = 20;
    Color color = kWhite;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
    TextOverflow overflow = TextOverflow::Wrap;
    /// Shadow and outline lie outside the measured size. The shadow shows when its colour is not transparent.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -2};
    Color outlineColor = kBlack;
    float outlineWidth = 0;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
