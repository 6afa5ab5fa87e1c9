/*
 * Small value types for 2D layout, in floats and mostly usable in constant expressions. `Rect`
 * builds its centre from the vector and size types, and equality is exact throughout, so results
 * of different roundings may compare unequal.
 */
#pragma once

#include <cmath>

namespace engine {

/// A point or an offset in design points: x to the right, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;

    // `hypot` avoids the overflow that squaring large components could cause; {3, 4} gives 5.
    [[nodiscard]] float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;

    // An offset from the corner of least x and y, not a position; `Rect::center` adds its origin.
    [[nodiscard]] constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// An upright rectangle, given by its corner of the least x and y.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;

    [[nodiscard]] constexpr Vec2 origin() const { return {x, y}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr float maxX() const { return x + width; }
    [[nodiscard]] constexpr float maxY() const { return y + height; }
    // For x 10, y 20, width 100 and height 50 this is {10, 20} + {50, 25} = {60, 45}.
    [[nodiscard]] constexpr Vec2 center() const { return origin() + size().center(); }
    // All four edges count as inside, so a point at x = 10 can lie both in a rectangle from 0 to
    // 10 and in its neighbour from 10 to 20. A negative width or height contains nothing.
    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }
};

} // namespace engine
