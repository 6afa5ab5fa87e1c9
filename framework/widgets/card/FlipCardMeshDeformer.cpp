/*
 * Computes where each point of a flat sheet goes when it is wrapped around a cone or rolled over a
 * cylinder. Starting a deformation resets it to factor 0, setting a factor prepares the values
 * shared by all points, and deformVertex then maps one point without changing anything. The
 * cylinder also takes its size and fold path from the mesh at the start, so it must be started
 * before its first use.
 */
#include "framework/widgets/card/FlipCardMeshDeformer.h"

#include "engine/base/Transform.h"
#include "framework/widgets/card/FlipCardMesh.h"

#include <algorithm>
#include <array>

namespace qel {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The cone's angle in degrees as the flip goes on: it narrows, then opens again.
struct ConeStage {
    float factor;
    float degrees;
};
constexpr std::array<ConeStage, 4> kConeStages{{{0, 90}, {0.2f, 40}, {0.6f, 6}, {1, 90}}};
// The apex lies below the sheet's left edge, so each point is at least 0.1 away from it and the
// division by that distance holds.
constexpr float kApexHeight = -0.1f;

constexpr float kRadiusPerLength = kPi / 50;
/// From this factor on the cylinder thins out, so that the sheet ends flat.
constexpr float kThinningFactor = 0.2f;

} // namespace

void FlipCardConeDeformer::deformBegan(const FlipCardMesh&) {
    setDeformFactor(0);
}

void FlipCardConeDeformer::setDeformFactor(float factor) {
    for (size_t stage = 1; stage < kConeStages.size(); ++stage) {
        const ConeStage& from = kConeStages[stage - 1];
        const ConeStage& to = kConeStages[stage];
        if (factor <= to.factor) {
            // Factor 0.1 is halfway from 90 to 40 degrees and gives 65; 0.4 is halfway from 40 to
            // 6 and gives 23. A factor above 1 leaves the angle as it was.
            const float progress = (factor - from.factor) / (to.factor - from.factor);
            m_coneAngle = engine::toRadians(std::lerp(from.degrees, to.degrees, progress));
            return;
        }
    }
}

Vertex3f FlipCardConeDeformer::deformVertex(Vertex2f flat) const {
    const float sine = std::sin(m_coneAngle);
    const float fromApex = std::hypot(flat.x, flat.y - kApexHeight);
    const float radius = fromApex * sine;
    // The angle widens as the cone narrows, so that distances along the sheet are kept. At a right
    // angle the sine is 1 and the point comes back unmoved.
    const float around = std::asin(flat.x / fromApex) / sine;
    const float lift = radius * (1 - std::cos(around));
    return {radius * std::sin(around), fromApex + kApexHeight - lift * sine, lift * std::cos(m_coneAngle)};
}

void FlipCardCylinderDeformer::deformBegan(const FlipCardMesh& mesh) {
    const float width = mesh.getSheetSize().width;
    const float height = mesh.getSheetSize().height;
    // The fold travels the longer side. From a corner it lies at 45 degrees: for BottomLeft on a
    // sheet of 0.75 by 1, it has passed the points with x + y < 1 at factor 1.
    const float length = std::max(width, height);
    m_baseRadius = length * kRadiusPerLength;
    switch (mesh.getFlipDirection()) {
    case FlipCardMesh::BottomRight: return setSweep({width, 0}, {width - length, 0}, {1, -1});
    case FlipCardMesh::BottomLeft: return setSweep({0, 0}, {0, length}, {-1, -1});
    case FlipCardMesh::Left: return setSweep({0, height}, {length, height}, {-1, 0});
    case FlipCardMesh::TopLeft: return setSweep({0, height}, {length, height}, {-1, 1});
    case FlipCardMesh::Top: return setSweep({width, height}, {width, height - length}, {0, 1});
    case FlipCardMesh::TopRight: return setSweep({width, height}, {width, height - length}, {1, 1});
    case FlipCardMesh::Right: return setSweep({width, 0}, {width - length, 0}, {1, 0});
    // Serves Bottom and also None.
    default: return setSweep({0, 0}, {0, length}, {0, -1});
    }
}

void FlipCardCylinderDeformer::setSweep(Vertex2f from, Vertex2f to, Vertex2f rollDirection) {
    Vertex3f direction{rollDirection.x, rollDirection.y, 0};
    // Unit length makes the dot product in deformVertex a true distance from the fold.
    direction.normalize();
    m_start = from;
    m_end = to;
    m_rollDirection = {direction.x, direction.y};
    setDeformFactor(0);
}

void FlipCardCylinderDeformer::setDeformFactor(float factor) {
    // The radius is full up to factor 0.2, half at 0.6 and 0 at 1.
    m_radius = m_baseRadius * std::min((1 - factor) / (1 - kThinningFactor), 1.0f);
    m_fold = m_start + (m_end - m_start) * factor;
}

Vertex3f FlipCardCylinderDeformer::deformVertex(Vertex2f flat) const {
    const Vertex2f offset = flat - m_fold;
    const float beyondFold = offset.x * m_rollDirection.x + offset.y * m_rollDirection.y;
    const auto moved = [&](float fromFold, float z) {
        // Replaces the distance from the fold and keeps the place along it.
        const Vertex2f point = flat + m_rollDirection * (fromFold - beyondFold);
        return Vertex3f{point.x, point.y, z};
    };
    if (beyondFold <= 0)
        return {flat.x, flat.y, 0};
    // Past the half circle the sheet lies straight back on top: with radius 0.06, a point 0.3
    // beyond the fold lands about 0.11 behind it at height 0.12. This test must precede the
    // division below, since at factor 1 the radius is 0 and all points beyond the fold leave here.
    if (beyondFold > kPi * m_radius)
        return moved(kPi * m_radius - beyondFold, 2 * m_radius);
    const float angle = beyondFold / m_radius;
    return moved(m_radius * std::sin(angle), m_radius * (1 - std::cos(angle)));
}

} // namespace qel
