#pragma once

#include "engine/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace engine {

/// A text broken into lines. It is measured in points, so it is the same in a window of any size.
struct TextLayout {
    std::vector<std::string> lines;
    /// The style's size, or less when the text was shrunk.
    float fontSize = 0;
    float lineHeight = 0;
    Size size;
};

/// Fits a text into an area, whose sides are free where they are 0. Bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] TextLayout layOutText(std::string_view text, const TextStyle& style, Size area);

} // namespace engine
