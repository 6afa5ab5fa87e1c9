/*
 * Works out a widget's extent and its anchor's position along one axis; the first rule that is set
 * wins.
 */
#include "engine/ui/Placement.h"

#include <algorithm>

namespace engine::ui {

std::optional<float> AxisPlacement::extentWithin(float parentExtent) const {
    if (extent)
        return std::max(0.0f, extent->within(parentExtent));
    // Two gaps fix the extent: 20 and 30 in a parent of 300 leave 250.
    if (before && after)
        return std::max(0.0f, parentExtent - before->within(parentExtent) - after->within(parentExtent));
    return std::nullopt;
}

std::optional<float> AxisPlacement::positionWithin(float parentExtent, float ownExtent, float anchor) const {
    if (before)
        return before->within(parentExtent) + ownExtent * anchor;
    // Measured back from the far edge: parent 300, gap 20, extent 100 and anchor 0.5 give 230.
    if (after)
        return parentExtent - after->within(parentExtent) - ownExtent * (1 - anchor);
    if (position)
        return position->within(parentExtent);
    if (centered)
        return (parentExtent - ownExtent) / 2 + ownExtent * anchor;
    return std::nullopt;
}

} // namespace engine::ui
