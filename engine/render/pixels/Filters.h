#pragma once

#include "engine/render/Image.h"

namespace engine {

[[nodiscard]] bool isOpaque(const Image& image);
[[nodiscard]] bool isOneColor(const Image& image);
void makeOpaque(Image& image);

/// Gives transparent pixels the colour of their neighbours, so that filtering leaves no dark rim around a shape.
void bleedColors(Image& image);
/// Turns a picture that was painted on a transparent ground into one with straight alpha.
void unpremultiply(Image& image);
void flip(Image& image, bool horizontally, bool vertically);
[[nodiscard]] Image greyed(Image image);
/// Shrinks a region by whole factors, averaging the pixels.
[[nodiscard]] Image reduced(const Image& image, const PixelRect& region, int factorX, int factorY);

// A mask is a picture of which only the alpha counts.

void addCoverage(Image& mask, const Image& other, int left, int top);
/// The mask grown by a radius on every side.
[[nodiscard]] Image dilated(const Image& mask, float radius);
/// Paints a colour over a picture, as far as the mask lets it through.
void paintThrough(Image& image, const Image& mask, Color color, int left = 0, int top = 0);

} // namespace engine
