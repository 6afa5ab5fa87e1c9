/*
 * Paints a draw command's triangles into a picture, row by row, within an area that must lie
 * inside the target. For each triangle it works out how the texture place and the tint change per
 * column and per row, finds the run of pixels between the edges, and hands that run to a painter.
 * One painter samples the texture at every pixel; the other reuses a single colour where nothing
 * varies. Slopes are computed in floating point, but stepping along a row and blending use
 * integers.
 */
#include "engine/render/pixels/Triangles.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {

namespace {

// Pixels are worked on two channels at a time, with weights out of 256.
constexpr uint32_t kEvenChannels = 0x00FF00FF;
// 256 rather than 255 lets a shift do the division.
constexpr uint32_t kFullWeight = 256;
constexpr uint32_t kSolidAlpha = 0xFF000000;

// Goes from one pixel to the other as the weight rises from 0 to 256, and must not be given more.
// Each channel has 16 bits to itself, and 255 * 256 = 65280 fits, so nothing carries into its
// neighbour.
uint32_t mix(uint32_t from, uint32_t to, uint32_t weight) {
    const uint32_t rest = kFullWeight - weight;
    const uint32_t even = (from & kEvenChannels) * rest + (to & kEvenChannels) * weight;
    const uint32_t odd = (from >> 8 & kEvenChannels) * rest + (to >> 8 & kEvenChannels) * weight;
    // The odd channels were shifted down before multiplying, so their products already stand in
    // the right bytes and need only the mask.
    return (even >> 8 & kEvenChannels) | (odd & ~kEvenChannels);
}

/// What changes steadily across a triangle: the place in the texture, and the colour's channels from 0 to 1.
enum Attribute { U, V, Red, Green, Blue, Alpha, AttributeCount };
using Attributes = std::array<float, AttributeCount>;
/// The same in 65536ths, which add up along a row without drifting.
using FixedAttributes = std::array<int64_t, AttributeCount>;

Attributes attributesOf(const Vertex& vertex) {
    const auto share = [](uint8_t channel) { return static_cast<float>(channel) / 255; };
    const Color color = vertex.color;
    // A texel's colour lies at its centre.
    return {vertex.texel.x - 0.5f, vertex.texel.y - 0.5f, share(color.r),
            share(color.g),        share(color.b),        share(color.a)};
}

int64_t toFixed(double value) {
    constexpr double kLimit = 1e9;
    // The limit comes before the cast, because converting a double that an int64_t cannot hold is
    // undefined. It also leaves room to multiply a step by a count of columns up to about 140000.
    return static_cast<int64_t>(std::clamp(value, -kLimit, kLimit) * kFullWeight * kFullWeight);
}

/// A fixed-point value in weights, held between 0 and a whole number.
uint32_t toWeights(int64_t value, int most) {
    // A place of 1.5 is 98304 in 65536ths and becomes 384: texel 1 and 128 parts of the way to the
    // next. Places off the texture stick to its edge texels.
    return static_cast<uint32_t>(std::clamp<int64_t>(value >> 8, 0, int64_t{most} * kFullWeight));
}

/// Reads a texture between its pixels.
class Sampler {
public:
    explicit Sampler(const Image& image)
        : m_pixels(image.row(0)), m_lastX(image.getWidth() - 1), m_lastY(image.getHeight() - 1) {}

    // Blends the four texels around a place, first across both rows and then down.
    [[nodiscard]] uint32_t at(int64_t u, int64_t v) const {
        const uint32_t x = toWeights(u, m_lastX);
        const uint32_t y = toWeights(v, m_lastY);
        const uint32_t across = x % kFullWeight;
        const uint32_t down = y % kFullWeight;
        const ptrdiff_t pitch = m_lastX + 1;
        const uint32_t* upper = m_pixels + y / kFullWeight * pitch + x / kFullWeight;
        // On the last row or column the fraction is 0, because the place is held to a whole texel
        // there. Staying put for a zero fraction thus keeps the reads inside the picture.
        const uint32_t* lower = upper + (down != 0 ? pitch : 0);
        const int right = across != 0 ? 1 : 0;
        return mix(mix(upper[0], upper[right], across), mix(lower[0], lower[right], across), down);
    }

private:
    const uint32_t* m_pixels;
    int m_lastX;
    int m_lastY;
};

uint32_t tinted(uint32_t pixel, const FixedAttributes& at) {
    const Color color = Image::unpack(pixel);
    const auto scaled = [](uint8_t channel, int64_t share) {
        // The added half rounds to nearest. A full share leaves the channel as it was: (200 * 256
        // + 128) / 256 = 200.
        return static_cast<uint8_t>((channel * toWeights(share, 1) + kFullWeight / 2) / kFullWeight);
    };
    return Image::pack(
        {scaled(color.r, at[Red]), scaled(color.g, at[Green]), scaled(color.b, at[Blue]), scaled(color.a, at[Alpha])});
}

// Adds the pixel's light, scaled by its weight, and keeps the alpha of what lies below. A channel
// that would pass 255 stops there.
uint32_t added(uint32_t below, uint32_t pixel, uint32_t weight) {
    const Color light = Image::unpack(mix(0, pixel, weight));
    const Color base = Image::unpack(below);
    const auto sum = [](int a, int b) { return static_cast<uint8_t>(std::min(a + b, 255)); };
    return Image::pack({sum(base.r, light.r), sum(base.g, light.g), sum(base.b, light.b), base.a});
}

// The untinted form steps only the texture place, which relies on U and V standing before Red in
// the enumeration.
template <bool IsTinted>
void paintSpan(std::span<uint32_t> pixels, Sampler sampler, BlendMode mode, FixedAttributes at,
               const FixedAttributes& step) {
    for (uint32_t& below : pixels) {
        const uint32_t texel = sampler.at(at[U], at[V]);
        const uint32_t pixel = IsTinted ? tinted(texel, at) : texel;
        const uint32_t alpha = Image::unpack(pixel).a;
        // Stretches 0 to 255 onto 0 to 256, so that a solid pixel fully replaces what is below:
        // 255 becomes 256, 128 becomes 129, and 127 stays.
        const uint32_t weight = alpha + (alpha >> 7);
        // The colour is mixed in as if solid, since the weight already carries its alpha. A solid
        // target therefore stays solid.
        if (alpha != 0)
            below = mode == BlendMode::Normal ? mix(below, pixel | kSolidAlpha, weight) : added(below, pixel, weight);
        for (size_t i = 0; i < (IsTinted ? AttributeCount : Red); ++i)
            at[i] += step[i];
    }
}

/// Where the texture is of one colour and the tint the same at every corner, every pixel gets the same colour.
void paintSolidSpan(std::span<uint32_t> pixels, uint32_t pixel, BlendMode mode) {
    const uint32_t alpha = Image::unpack(pixel).a;
    if (alpha == 0)
        return;
    const uint32_t weight = alpha + (alpha >> 7);
    if (mode != BlendMode::Normal) {
        for (uint32_t& below : pixels)
            below = added(below, pixel, weight);
        return;
    }
    for (uint32_t& below : pixels)
        below = mix(below, pixel | kSolidAlpha, weight);
}

/// The first pixel whose centre is not before a place, held within a range.
int firstPixelFrom(float place, int start, int length) {
    // Pixel 3 has its centre at 3.5, so a place of 3.5 gives 3 and 3.6 gives 4. The result may be
    // one past the range, which serves as an end.
    return static_cast<int>(
        std::ceil(std::clamp(place - 0.5f, static_cast<float>(start), static_cast<float>(start + length))));
}

// Two triangles that share an edge find the same crossing, so no pixel is painted twice or left out.
float crossing(Vec2 upper, Vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

void paintTriangle(Image& target, const DrawCommand& command, const PixelRect& area, std::array<Vertex, 3> corners) {
    // From here on the edge from top to bottom spans all the rows, and the other two share them at
    // the middle corner.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
    const Vec2 top = corners[0].position;
    const Vec2 middle = corners[1].position;
    const Vec2 bottom = corners[2].position;
    const Vec2 first = middle - top;
    const Vec2 second = bottom - top;
    // Twice the area, with a sign for the way the corners turn. The slopes below carry the same
    // sign above the line, so either turn works.
    const float determinant = first.x * second.y - first.y * second.x;
    constexpr float kLeastArea = 1e-4f;
    // Written as a negation so that a NaN from a broken position is skipped as well.
    if (!(std::abs(determinant) > kLeastArea))
        return;

    const Attributes atTop = attributesOf(corners[0]);
    const Attributes atMiddle = attributesOf(corners[1]);
    const Attributes atBottom = attributesOf(corners[2]);
    Attributes perColumn;
    Attributes perRow;
    for (size_t i = 0; i < AttributeCount; ++i) {
        // Solves for the slopes from the two edges that leave the top corner. With corners (0, 0),
        // (10, 0) and (0, 10) and U of 0, 20 and 0, the determinant is 100, and U rises by 200 /
        // 100 = 2 per column and 0 per row.
        perColumn[i] = ((atMiddle[i] - atTop[i]) * second.y - (atBottom[i] - atTop[i]) * first.y) / determinant;
        perRow[i] = ((atBottom[i] - atTop[i]) * first.x - (atMiddle[i] - atTop[i]) * second.x) / determinant;
    }
    // Without a texture, a single white texel is sampled at every place, which leaves the corners'
    // colours alone. It is static because the sampler only points at the pixels.
    static const Image plain(1, 1, kWhite);
    const Sampler sampler(command.texture ? command.texture->getImage() : plain);
    const bool isTinted = std::any_of(corners.begin(), corners.end(), [](const auto& c) { return c.color != kWhite; });
    const bool isSolid =
        (!command.texture || command.texture->isOneColor()) &&
        std::all_of(corners.begin(), corners.end(), [&](const auto& c) { return c.color == corners[0].color; });

    // Counting from a column that does not depend on the area makes a partial repaint match a whole one.
    const int leftColumn = firstPixelFrom(top.x, 0, target.getWidth());
    const int endY = firstPixelFrom(bottom.y, area.y, area.height);
    for (int y = firstPixelFrom(top.y, area.y, area.height); y < endY; ++y) {
        const float centerY = static_cast<float>(y) + 0.5f;
        const float longEdge = crossing(top, bottom, centerY);
        // Each row centre lies between the ends of the edge chosen for it, so a level edge is
        // never asked for a crossing and the division is not by zero.
        const float shortEdge = centerY < middle.y ? crossing(top, middle, centerY) : crossing(middle, bottom, centerY);
        // The middle corner may lie on either side of the long edge, so the greater crossing is
        // the right end.
        const int endX = firstPixelFrom(std::max(longEdge, shortEdge), area.x, area.width);
        const int startX = firstPixelFrom(std::min(longEdge, shortEdge), area.x, area.width);
        FixedAttributes at;
        FixedAttributes step;
        for (size_t i = 0; i < AttributeCount; ++i) {
            step[i] = toFixed(perColumn[i]);
            // Multiplying the integer step gives exactly what stepping one column at a time would.
            // A run cut off by the area 30 columns further on thus takes the same values there as
            // the whole run.
            at[i] = toFixed(atTop[i] + perRow[i] * (centerY - top.y) + perColumn[i] * (leftColumn + 0.5 - top.x)) +
                    step[i] * (startX - leftColumn);
        }
        const std::span pixels(target.row(y) + startX, target.row(y) + endX);
        if (isSolid && !pixels.empty()) {
            // Any place gives the same texel here, so the first pixel's serves the whole run.
            const uint32_t texel = sampler.at(at[U], at[V]);
            paintSolidSpan(pixels, isTinted ? tinted(texel, at) : texel, command.blendMode);
        } else {
            (isTinted ? paintSpan<true> : paintSpan<false>)(pixels, sampler, command.blendMode, at, step);
        }
    }
}

} // namespace

void paintTriangles(Image& target, const DrawCommand& command, const PixelRect& area) {
    const std::vector<Vertex> vertices = command.toTriangles();
    // One or two vertices left over at the end are ignored. Adding to the index, rather than
    // subtracting from the unsigned size, keeps an empty list from wrapping.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3)
        paintTriangle(target, command, area, {vertices[i], vertices[i + 1], vertices[i + 2]});
}

} // namespace engine
