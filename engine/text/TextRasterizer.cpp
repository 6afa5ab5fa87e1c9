/*
 * Turns a laid-out text into a picture: the letters are drawn once as a mask, which is then
 * painted in colour from back to front, shadow, outline, letters. The layout is in points and the
 * pictures in pixels, so lengths are multiplied by the density on the way. The text's area starts
 * textMargin pixels in from the picture's left and top.
 */
#include "engine/text/TextRasterizer.h"

#include "engine/base/Utf8.h"
#include "engine/render/pixels/Filters.h"
#include "engine/text/Font.h"

#include <algorithm>

namespace engine {

namespace {

// In font sizes. This baseline puts capitals and digits in the middle of their line.
constexpr float kBaseline = 0.96f;
// A font size of 20 gets 2 points of margin from this.
constexpr float kOverhang = 0.1f;

int roundToPixel(float value) {
    return static_cast<int>(std::lround(value));
}

/// The letters as the alpha of a picture.
Image drawLetters(const TextLayout& layout, const TextStyle& style, float density) {
    const int margin = textMargin(style, density);
    const auto side = [&](float points) {
        // The cap comes after the margin, so a huge text gets a picture smaller than its layout.
        return std::min(static_cast<int>(std::ceil(points * density)) + 2 * margin, Image::kMaxSide);
    };
    Image letters(side(layout.size.width), side(layout.size.height));
    Font& font = Font::named(style.fontName);
    float baseline = layout.fontSize * kBaseline;
    for (const std::string& line : layout.lines) {
        const std::u32string text = toUtf32(line);
        const float indent =
            (layout.size.width - font.measure(text) * layout.fontSize) * leadingShare(style.hAlignment);
        font.draw(text, layout.fontSize * density, letters, margin + roundToPixel(indent * density),
                  margin + roundToPixel(baseline * density));
        baseline += layout.lineHeight;
    }
    return letters;
}

} // namespace

int textMargin(const TextStyle& style, float pixelsPerPoint) {
    // The shadow's whole length counts on every side, whichever way it falls. Size 20, outline 1
    // and a visible shadow at (0, -2) make (2 + 1 + 2) * 2 = 10 pixels at density 2.
    const float shadow = style.shadowColor.a > 0 ? style.shadowOffset.length() : 0;
    return static_cast<int>(std::ceil((style.fontSize * kOverhang + style.outlineWidth + shadow) * pixelsPerPoint));
}

Image rasterizeText(const TextLayout& layout, const TextStyle& style, float pixelsPerPoint) {
    const Image letters = drawLetters(layout, style, pixelsPerPoint);
    const bool hasOutline = style.outlineWidth > 0;
    // The outline is the whole letter shape grown, not a ring, so the letters must be painted
    // after it.
    const Image outline = hasOutline ? dilated(letters, style.outlineWidth * pixelsPerPoint) : Image();

    Image picture(letters.getWidth(), letters.getHeight());
    if (style.shadowColor.a > 0) {
        const Vec2 offset = style.shadowOffset * pixelsPerPoint;
        // With an outline the shadow takes the wider shape. Offsets point up but rows count down,
        // hence the minus: -2 points at density 2 become 4 rows down.
        paintThrough(picture, hasOutline ? outline : letters, style.shadowColor, roundToPixel(offset.x),
                     -roundToPixel(offset.y));
    }
    paintThrough(picture, outline, style.outlineColor);
    paintThrough(picture, letters, style.color);
    return picture;
}

} // namespace engine
