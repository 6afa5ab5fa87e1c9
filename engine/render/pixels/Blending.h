#pragma once

#include "engine/render/Texture.h"

namespace engine {

// Fills and copies that give, pixel for pixel, what SDL's software blits and fills give for the same settings, in
// loops of their own that take a fraction of the time.

/// Paints a colour over an area of the target: in place of what is there when it covers, else blended over it.
void fillArea(Image& target, const PixelRect& area, Color color, BlendMode mode);
/// Copies a picture into an area of the target, its pixel (`left`, `top`) going to the area's corner, with its
/// colours multiplied by a tint and, if it blends, over what the target holds. The area lies within both pictures.
void blitTinted(const Image& picture, int left, int top, Image& target, const PixelRect& area, Color tint, bool blends);

} // namespace engine
