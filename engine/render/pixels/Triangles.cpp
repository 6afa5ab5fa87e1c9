#include "engine/render/pixels/Triangles.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Pixels are worked on two channels at a time, with weights out of 256.
constexpr uint32_t kEvenChannels = 0x00FF00FF;
constexpr uint32_t kFullWeight = 256;
constexpr uint32_t kSolidAlpha = 0xFF000000;

uint32_t mix(uint32_t from, uint32_t to, uint32_t weight) {
    const uint32_t rest = kFullWeight - weight;
    const uint32_t even = (from & kEvenChannels) * rest + (to & kEvenChannels) * weight;
    const uint32_t odd = (from >> 8 & kEvenChannels) * rest + (to >> 8 & kEvenChannels) * weight;
    return (even >> 8 & kEvenChannels) | (odd & ~kEvenChannels);
}

uint32_t sample(const Image& image, float u, float v) {
    const auto fixedPoint = [](float place, int side) {
        return static_cast<int>(std::clamp(place - 0.5f, 0.0f, static_cast<float>(side - 1)) * kFullWeight);
    };
    const int fixedX = fixedPoint(u, image.getWidth());
    const int fixedY = fixedPoint(v, image.getHeight());
    const int x = fixedX >> 8;
    const int y = fixedY >> 8;
    const int nextX = std::min(x + 1, image.getWidth() - 1);
    const uint32_t* upper = image.row(y);
    const uint32_t* lower = image.row(std::min(y + 1, image.getHeight() - 1));
    const uint32_t across = static_cast<uint32_t>(fixedX) % kFullWeight;
    return mix(mix(upper[x], upper[nextX], across), mix(lower[x], lower[nextX], across),
               static_cast<uint32_t>(fixedY) % kFullWeight);
}

uint32_t blend(uint32_t below, Color color, BlendMode mode) {
    const uint32_t weight = color.a + (color.a >> 7U);
    if (mode == BlendMode::Normal)
        return mix(below, Image::pack(color) | kSolidAlpha, weight);
    const Color light = Image::unpack(mix(0, Image::pack(color), weight));
    const Color base = Image::unpack(below);
    const auto sum = [](int a, int b) { return static_cast<uint8_t>(std::min(a + b, 255)); };
    return Image::pack({sum(base.r, light.r), sum(base.g, light.g), sum(base.b, light.b), base.a});
}

/// What changes steadily across a triangle.
enum Attribute { U, V, Red, Green, Blue, Alpha, AttributeCount };
using Attributes = std::array<float, AttributeCount>;

Attributes attributesOf(const Vertex& vertex) {
    const auto share = [](uint8_t channel) { return static_cast<float>(channel) / 255; };
    const Color color = vertex.color;
    return {vertex.texel.x, vertex.texel.y, share(color.r), share(color.g), share(color.b), share(color.a)};
}

Color shade(const Image* texture, const Attributes& at, bool isTinted) {
    const Color texel = texture ? Image::unpack(sample(*texture, at[U], at[V])) : kWhite;
    if (!isTinted || texel.a == 0)
        return texel;
    const auto scaled = [](uint8_t channel, float share) {
        return static_cast<uint8_t>(static_cast<float>(channel) * std::clamp(share, 0.0f, 1.0f) + 0.5f);
    };
    return {scaled(texel.r, at[Red]), scaled(texel.g, at[Green]), scaled(texel.b, at[Blue]),
            scaled(texel.a, at[Alpha])};
}

/// The first pixel whose centre is not before a place, held within a range.
int firstPixelFrom(float place, int start, int length) {
    return static_cast<int>(
        std::ceil(std::clamp(place - 0.5f, static_cast<float>(start), static_cast<float>(start + length))));
}

// Two triangles that share an edge find the same crossing, so no pixel is painted twice or left out.
float crossing(Vec2 upper, Vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

void paintTriangle(Image& target, const DrawCommand& command, const PixelRect& area, std::array<Vertex, 3> corners) {
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
    const Vec2 top = corners[0].position;
    const Vec2 middle = corners[1].position;
    const Vec2 bottom = corners[2].position;
    const Vec2 first = middle - top;
    const Vec2 second = bottom - top;
    const float determinant = first.x * second.y - first.y * second.x;
    constexpr float kLeastArea = 1e-4f;
    if (!(std::abs(determinant) > kLeastArea))
        return;

    const Attributes atTop = attributesOf(corners[0]);
    const Attributes atMiddle = attributesOf(corners[1]);
    const Attributes atBottom = attributesOf(corners[2]);
    Attributes perColumn;
    Attributes perRow;
    for (size_t i = 0; i < AttributeCount; ++i) {
        perColumn[i] = ((atMiddle[i] - atTop[i]) * second.y - (atBottom[i] - atTop[i]) * first.y) / determinant;
        perRow[i] = ((atBottom[i] - atTop[i]) * first.x - (atMiddle[i] - atTop[i]) * second.x) / determinant;
    }
    const Image* texture = command.texture ? &command.texture->getImage() : nullptr;
    const bool isTinted = std::any_of(corners.begin(), corners.end(), [](const auto& c) { return c.color != kWhite; });
    const size_t usedAttributes = isTinted ? AttributeCount : Red;

    const int endY = firstPixelFrom(bottom.y, area.y, area.height);
    for (int y = firstPixelFrom(top.y, area.y, area.height); y < endY; ++y) {
        const float centerY = static_cast<float>(y) + 0.5f;
        const float longEdge = crossing(top, bottom, centerY);
        const float shortEdge = centerY < middle.y ? crossing(top, middle, centerY) : crossing(middle, bottom, centerY);
        const int endX = firstPixelFrom(std::max(longEdge, shortEdge), area.x, area.width);
        uint32_t* row = target.row(y);
        for (int x = firstPixelFrom(std::min(longEdge, shortEdge), area.x, area.width); x < endX; ++x) {
            const Vec2 offset = Vec2{static_cast<float>(x) + 0.5f, centerY} - top;
            Attributes at{};
            for (size_t i = 0; i < usedAttributes; ++i)
                at[i] = atTop[i] + perColumn[i] * offset.x + perRow[i] * offset.y;
            if (const Color color = shade(texture, at, isTinted); color.a != 0)
                row[x] = blend(row[x], color, command.blendMode);
        }
    }
}

} // namespace

void paintTriangles(Image& target, const DrawCommand& command, const PixelRect& area) {
    const std::vector<Vertex> vertices = command.toTriangles();
    for (size_t i = 0; i + 2 < vertices.size(); i += 3)
        paintTriangle(target, command, area, {vertices[i], vertices[i + 1], vertices[i + 2]});
}

} // namespace engine
