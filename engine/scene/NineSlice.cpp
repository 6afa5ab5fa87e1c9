/*
 * Draws a picture as three rows of three cells, each stretched on its own. For each axis,
 * cutsAlong finds where the cells begin and end, both in the picture and in the node, and
 * drawPicture pairs the two into one draw per cell. A frame already at the node's size takes the
 * plain sprite path.
 */
#include "engine/scene/NineSlice.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

/// The four cuts along one axis, in the picture's pixels and in the node's points.
struct Cuts {
    std::array<int, 4> pixels;
    std::array<float, 4> points;
};

Cuts cutsAlong(int pixels, float pixelsPerPoint, float middleStart, float middleLength, float length) {
    // The clamps leave the middle at least one pixel, whatever the insets; this needs `pixels` to
    // be at least 1.
    const int first = std::clamp(static_cast<int>(std::lround(middleStart * pixelsPerPoint)), 0, pixels - 1);
    const int second =
        std::clamp(static_cast<int>(std::lround((middleStart + middleLength) * pixelsPerPoint)), first + 1, pixels);
    const float startCap = static_cast<float>(first) / pixelsPerPoint;
    const float endCap = static_cast<float>(pixels - second) / pixelsPerPoint;
    // Caps too long for the node shrink in proportion: 20 and 30 points in a length of 25 become
    // 10 and 15, and the middle vanishes.
    const float squeeze = startCap + endCap > length ? length / (startCap + endCap) : 1;
    return {{0, first, second, pixels}, {0, startCap * squeeze, length - endCap * squeeze, length}};
}

} // namespace

RefPtr<NineSlice> NineSlice::create(const std::string& file, Rect capInsets) {
    auto slice = create();
    slice->setTexture(file);
    slice->setCapInsets(capInsets);
    return slice->getTexture() ? slice : nullptr;
}

void NineSlice::drawPicture(Renderer& renderer, const SpriteFrame& frame) {
    const Size size = getContentSize();
    if (!m_sliced || size == frame.getSize() || frame.region.isEmpty())
        return Sprite::drawPicture(renderer, frame);

    const Size third = frame.getSize() * (1.0f / 3);
    const Rect middle =
        m_capInsets == Rect{} ? Rect{third.width, third.height, third.width, third.height} : m_capInsets;
    const float density = frame.texture->getPixelsPerPoint();
    const Cuts across = cutsAlong(frame.region.width, density, middle.x, middle.width, size.width);
    const Cuts down = cutsAlong(frame.region.height, density, middle.y, middle.height, size.height);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const PixelRect region{frame.region.x + across.pixels[column], frame.region.y + down.pixels[row],
                                   across.pixels[column + 1] - across.pixels[column],
                                   down.pixels[row + 1] - down.pixels[row]};
            // Rows count down from the picture's top while y points up, so row 0 gets the highest
            // cell: in a height of 200 with a top cap of 30, it starts at y 170.
            const Rect cell{across.points[column], size.height - down.points[row + 1],
                            across.points[column + 1] - across.points[column], down.points[row + 1] - down.points[row]};
            renderer.drawFrame({frame.texture, region}, cell, getBlendMode());
        }
    }
}

} // namespace engine
