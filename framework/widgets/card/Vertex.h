#pragma once

#include "engine/base/Geometry.h"

namespace qel {

using Vertex2f = engine::Vec2;

/// A point in space; z grows towards the viewer.
struct Vertex3f {
    float x = 0;
    float y = 0;
    float z = 0;

    /// Scales to length 1; what has next to no length becomes the x axis.
    void normalize() {
        constexpr float kLeastLength = 1e-6f;
        const float length = std::hypot(x, y, z);
        *this = length < kLeastLength ? Vertex3f{1, 0, 0} : Vertex3f{x / length, y / length, z / length};
    }
};

} // namespace qel
