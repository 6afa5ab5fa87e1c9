#pragma once

namespace engine::ui {

/// A distance such as "50% + 20": a share of the parent's extent and a number of points.
struct Length {
    float points = 0;
    float share = 0;

    bool operator==(const Length&) const = default;

    [[nodiscard]] constexpr float within(float parentExtent) const { return share * parentExtent + points; }
};

} // namespace engine::ui
