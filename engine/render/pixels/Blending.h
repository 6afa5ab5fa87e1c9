#pragma once

#include "engine/render/Texture.h"

namespace engine {

// Fills and copies that give, pixel for pixel, what SDL's software blits and fills give for the same settings, in
// loops of their own that take a fraction of the time.

/// Paints a colour over an area of the target: in place of what is there when it covers, else blended over it.
void fillArea(Image& target, const PixelRect& area, Color color, BlendMode mode);
/// A region of a picture with its colours multiplied by a tint: copied as it stands, that is what a tinted copy gives.
/// For blending, the colours are also multiplied by their alpha.
[[nodiscard]] Image tintedCopy(const Image& picture, const PixelRect& region, Color tint, bool premultiplied);
/// Copies a picture over an area of the target, its pixel (`left`, `top`) going to the area's corner. The area lies
/// within both pictures, as in the blends below.
void copyArea(const Image& picture, int left, int top, Image& target, const PixelRect& area);
/// Blends a picture over an area of the target, each pixel showing as much as its alpha: what an untinted blended copy
/// gives.
void blendOver(const Image& picture, int left, int top, Image& target, const PixelRect& area);
/// Blends a picture whose colours are multiplied by their alpha over an area of the target, its pixel (`left`, `top`)
/// going to the area's corner: with a premultiplied tinted copy, that is what a tinted blended copy gives. The area
/// lies within both pictures.
void blendPremultiplied(const Image& picture, int left, int top, Image& target, const PixelRect& area);

} // namespace engine
