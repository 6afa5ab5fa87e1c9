#pragma once

#include "engine/render/Image.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// The pixels that a text's picture has on every side, for outline, shadow and overhanging letters.
[[nodiscard]] int textMargin(const TextStyle& style, float pixelsPerPoint);

[[nodiscard]] Image rasterizeText(const TextLayout& layout, const TextStyle& style, float pixelsPerPoint);

} // namespace engine
