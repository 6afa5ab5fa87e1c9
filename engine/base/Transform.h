#pragma once

#include "engine/base/Geometry.h"

#include <numbers>

namespace engine {

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// An affine map of the plane: where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    bool operator==(const Transform&) const = default;

    static constexpr Transform translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static constexpr Transform scaling(float x, float y) { return {{x, 0}, {0, y}, {}}; }
    /// A clockwise turn, with y pointing up.
    static Transform rotation(float degrees);

    [[nodiscard]] constexpr Vec2 apply(Vec2 point) const {
        return {xAxis.x * point.x + yAxis.x * point.y + origin.x, xAxis.y * point.x + yAxis.y * point.y + origin.y};
    }
    /// The upright rectangle around the image of a rectangle.
    [[nodiscard]] Rect boundsOf(const Rect& rect) const;
    /// The map that applies `inner` first and this one then.
    Transform operator*(const Transform& inner) const;
    /// The inverse of a map that flattens the plane takes every point to infinity, where nothing is hit.
    [[nodiscard]] Transform inverse() const;
    [[nodiscard]] bool isUpright() const;
};

} // namespace engine
