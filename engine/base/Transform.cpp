/*
 * Builds, combines and inverts affine maps held as the images of the two axes and of the origin.
 * Composing and inverting treat the axes apart from the origin, since axes are directions, which a
 * translation must not move.
 */
#include "engine/base/Transform.h"

#include <algorithm>
#include <limits>

namespace engine {

Transform Transform::rotation(float degrees) {
    const float radians = toRadians(std::fmod(degrees, 360.0f));
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {{cosine, -sine}, {sine, cosine}, {}};
}

// Starts from the image of the rectangle's origin and adds whichever parts of the edge vectors are
// negative. A rectangle 2 wide and 1 high at the origin, turned by 90 degrees, has the edges (0,
// -2) and (1, 0), so its bounds start at (0, -2) and measure 1 by 2.
Rect Transform::boundsOf(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    const Transform linear{xAxis, yAxis, {}};
    return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), apply(inner.origin)};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        return {{}, {}, {kInfinity, kInfinity}};
    }
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The result's own origin is still zero here, so this applies just the inverted axes; the
    // negated point then takes this map's origin back to zero.
    result.origin = -result.apply(origin);
    return result;
}

bool Transform::isUpright() const {
    constexpr float kTolerance = 1e-5f;
    return std::abs(xAxis.y) < kTolerance && std::abs(yAxis.x) < kTolerance;
}

} // namespace engine
