#pragma once

#include "engine/ui/Length.h"

#include <optional>

namespace engine::ui {

/// How a widget's place and size follow its parent's size along one axis.
struct AxisPlacement {
    /// The gap to the parent's left or bottom edge.
    std::optional<Length> before{};
    /// The gap to the parent's right or top edge.
    std::optional<Length> after{};
    /// Where the anchor goes when no gap is given.
    std::optional<Length> position{};
    std::optional<Length> extent{};
    /// Keeps the widget in the middle when nothing else gives its place.
    bool centered = false;

    [[nodiscard]] std::optional<float> extentWithin(float parentExtent) const;
    /// Where the anchor goes for a widget of that extent, or nothing when the widget is left where it is.
    [[nodiscard]] std::optional<float> positionWithin(float parentExtent, float ownExtent, float anchor) const;
};

struct Placement {
    AxisPlacement horizontal;
    AxisPlacement vertical;
};

} // namespace engine::ui
