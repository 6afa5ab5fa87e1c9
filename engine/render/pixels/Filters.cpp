/*
 * Changes pictures pixel by pixel, either in place or into a new picture, with whole-number
 * arithmetic that rounds down. Two loops carry most of the work: one visits an area, the other the
 * part of a target that a placed source covers, clipped to the target. Shrinking and painting
 * through a mask share a weighted colour sum, so that clear pixels lend no colour to the result.
 * Growing and joining masks keep the stronger alpha at each place instead of adding.
 */
#include "engine/render/pixels/Filters.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr unsigned kMax = 255;

// Values above 255 stay at 255 instead of wrapping round.
uint8_t toByte(unsigned value) {
    return static_cast<uint8_t>(std::min(value, kMax));
}

uint8_t alphaOf(uint32_t pixel) {
    return Image::unpack(pixel).a;
}

void forEachPixel(const PixelRect& area, auto&& function) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x)
            function(x, y);
    }
}

/// Calls back with each pixel of the target that the source, placed at a corner, covers, and the source's alpha there.
void forEachOverlap(Image& target, const Image& source, int left, int top, auto&& function) {
    // The corner may be negative or the source may stick out. A source 4 wide at left -1 covers
    // target columns 0 to 2 and is read from its columns 1 to 3.
    forEachPixel(target.getBounds().intersection({left, top, source.getWidth(), source.getHeight()}),
                 [&](int x, int y) { function(target.row(y)[x], alphaOf(source.row(y - top)[x - left])); });
}

/// Averages colours, each counting as much as it covers.
class ColorSum {
public:
    // With an alpha as weight, a pixel adds at most 255 * 255 = 65025 to a sum, so 32 bits hold
    // 66051 such pixels.
    void add(Color color, unsigned weight) {
        m_red += color.r * weight;
        m_green += color.g * weight;
        m_blue += color.b * weight;
        m_weight += weight;
    }

    /// The alpha is the sum of the weights over `divisor`.
    [[nodiscard]] Color average(unsigned divisor) const {
        // When nothing had any weight the sums are 0, and dividing by 1 gives clear black. A solid
        // red pixel and a clear one, with divisor 2, give full red at alpha 127.
        const unsigned weight = std::max(m_weight, 1U);
        return {toByte(m_red / weight), toByte(m_green / weight), toByte(m_blue / weight), toByte(m_weight / divisor)};
    }

private:
    unsigned m_red = 0;
    unsigned m_green = 0;
    unsigned m_blue = 0;
    unsigned m_weight = 0;
};

} // namespace

bool isOpaque(const Image& image) {
    // Runs through the picture as one block, which relies on the rows following each other without
    // gaps.
    return std::all_of(image.row(0), image.row(image.getHeight()),
                       [](uint32_t pixel) { return alphaOf(pixel) == kMax; });
}

bool isOneColor(const Image& image) {
    const uint32_t* pixels = image.row(0);
    // The first pixel is read only from within the test, so a picture without pixels is never
    // touched and counts as one colour.
    return std::all_of(pixels, image.row(image.getHeight()), [&](uint32_t pixel) { return pixel == pixels[0]; });
}

void makeOpaque(Image& image) {
    forEachPixel(image.getBounds(), [&](int x, int y) { image.setPixel(x, y, image.getPixel(x, y).withAlpha(kMax)); });
}

void bleedColors(Image& image) {
    const int lastX = image.getWidth() - 1;
    const int lastY = image.getHeight() - 1;
    forEachPixel(image.getBounds(), [&](int x, int y) {
        if (alphaOf(image.row(y)[x]) != 0)
            return;
        // The alpha is a pixel's highest byte, so the greatest pixel is the most opaque one.
        uint32_t strongest = 0;
        // At a border the neighbour is held to the picture, so an edge pixel stands in for the one
        // beyond it.
        for (const int row : {std::max(y - 1, 0), y, std::min(y + 1, lastY)}) {
            const uint32_t* pixels = image.row(row);
            strongest = std::max({strongest, pixels[std::max(x - 1, 0)], pixels[x], pixels[std::min(x + 1, lastX)]});
        }
        // The alpha stays 0, so a pixel filled here never passes its colour on to the next one,
        // and the colours spread by one pixel only.
        if (alphaOf(strongest) != 0)
            image.setPixel(x, y, Image::unpack(strongest).withAlpha(0));
    });
}

void unpremultiply(Image& image) {
    forEachPixel(image.getBounds(), [&](int x, int y) {
        const Color c = image.getPixel(x, y);
        // Red 64 at alpha 128 becomes 64 * 255 / 128 = 127. A colour greater than its alpha would
        // pass 255 and is held there.
        if (c.a != 0)
            image.setPixel(x, y, {toByte(c.r * kMax / c.a), toByte(c.g * kMax / c.a), toByte(c.b * kMax / c.a), c.a});
    });
}

void flip(Image& image, bool horizontally, bool vertically) {
    const int height = image.getHeight();
    for (int y = 0; horizontally && y < height; ++y)
        std::reverse(image.row(y), image.row(y + 1));
    // Stops halfway, as going on would swap the rows back. With 5 rows, 0 trades with 4 and 1 with
    // 3, and row 2 stays.
    for (int y = 0; vertically && y < height / 2; ++y)
        std::swap_ranges(image.row(y), image.row(y + 1), image.row(height - 1 - y));
}

Image greyed(Image image) {
    // The shares add up to 255, the divisor below, so white stays 255 and greys keep their value.
    constexpr unsigned kRedShare = 77;
    constexpr unsigned kGreenShare = 150;
    constexpr unsigned kBlueShare = 28;
    forEachPixel(image.getBounds(), [&](int x, int y) {
        const Color color = image.getPixel(x, y);
        const uint8_t grey = toByte((color.r * kRedShare + color.g * kGreenShare + color.b * kBlueShare) / kMax);
        image.setPixel(x, y, {grey, grey, grey, color.a});
    });
    return image;
}

Image reduced(const Image& image, const PixelRect& region, int factorX, int factorY) {
    Image result(region.width / factorX, region.height / factorY);
    // The blocks share out the remainder, so that no edge of the region is cut off.
    const auto leftOf = [&](int x) { return region.x + x * region.width / result.getWidth(); };
    const auto topOf = [&](int y) { return region.y + y * region.height / result.getHeight(); };
    forEachPixel(result.getBounds(), [&](int x, int y) {
        // A block ends where the next begins. A region 10 wide with factor 3 gives 3 columns,
        // whose blocks start at 0, 3 and 6 and are 3, 3 and 4 wide.
        const PixelRect block{leftOf(x), topOf(y), leftOf(x + 1) - leftOf(x), topOf(y + 1) - topOf(y)};
        ColorSum sum;
        forEachPixel(block, [&](int blockX, int blockY) {
            const Color color = image.getPixel(blockX, blockY);
            sum.add(color, color.a);
        });
        result.setPixel(x, y, sum.average(static_cast<unsigned>(block.width * block.height)));
    });
    // Blocks that were wholly clear came out black, which would darken the rim when filtered.
    bleedColors(result);
    return result;
}

void addCoverage(Image& mask, const Image& other, int left, int top) {
    forEachOverlap(mask, other, left, top, [](uint32_t& pixel, uint8_t alpha) {
        // With the alpha in the highest byte, the greater pixel is the one that covers more, so
        // overlapping masks do not add up.
        pixel = std::max(pixel, Image::pack(kWhite.withAlpha(alpha)));
    });
}

Image dilated(const Image& mask, float radius) {
    Image result = mask;
    const int reach = static_cast<int>(std::ceil(radius));
    // Lays the mask over itself at each offset within reach. It reads the unchanged mask and
    // writes to the result, or the growth would feed on itself.
    forEachPixel({-reach, -reach, 2 * reach + 1, 2 * reach + 1}, [&](int left, int top) {
        // Full up to the radius, then fading out over one pixel. For radius 2, the offset (2, 1)
        // lies 2.236 away and gets 0.764 * 255, rounded down to 194.
        const auto strength = static_cast<unsigned>(std::clamp(radius + 1 - std::hypot(left, top), 0.0, 1.0) * kMax);
        forEachOverlap(result, mask, left, top, [&](uint32_t& pixel, uint8_t alpha) {
            pixel = std::max(pixel, Image::pack(kWhite.withAlpha(toByte(alpha * strength / kMax))));
        });
    });
    return result;
}

void paintThrough(Image& image, const Image& mask, Color color, int left, int top) {
    forEachOverlap(image, mask, left, top, [&](uint32_t& pixel, uint8_t coverage) {
        if (coverage == 0)
            return;
        const unsigned alpha = coverage * color.a / kMax;
        ColorSum sum;
        // The paint weighs alpha * 255 and what lies below its own alpha times the rest, so the
        // weights over 255 make the new alpha. Alpha 128 over a solid pixel gives (32640 + 32385)
        // / 255 = 255; over a clear one it gives 128 in the pure paint colour.
        sum.add(color, alpha * kMax);
        sum.add(Image::unpack(pixel), alphaOf(pixel) * (kMax - alpha));
        pixel = Image::pack(sum.average(kMax));
    });
}

} // namespace engine
