#pragma once

#include "framework/widgets/card/Vertex.h"

namespace qel {

class FlipCardMesh;

/// A way to bend a flat sheet, from not at all at factor 0 to turned over at 1.
class FlipCardMeshDeformer {
public:
    virtual ~FlipCardMeshDeformer() = default;

    virtual void deformBegan(const FlipCardMesh& mesh) = 0;
    virtual void setDeformFactor(float factor) = 0;
    [[nodiscard]] virtual Vertex3f deformVertex(Vertex2f flat) const = 0;
};

/// Wraps the sheet around a cone, turning it about its left edge whatever the flip direction.
class FlipCardConeDeformer : public FlipCardMeshDeformer {
public:
    void deformBegan(const FlipCardMesh& mesh) override;
    void setDeformFactor(float factor) override;
    [[nodiscard]] Vertex3f deformVertex(Vertex2f flat) const override;

private:
    /// In radians; a right angle is flat.
    float m_coneAngle = 0;
};

/// Sweeps a fold line over the sheet and rolls the part beyond it over a cylinder.
class FlipCardCylinderDeformer : public FlipCardMeshDeformer {
public:
    void deformBegan(const FlipCardMesh& mesh) override;
    void setDeformFactor(float factor) override;
    [[nodiscard]] Vertex3f deformVertex(Vertex2f flat) const override;

private:
    void setSweep(Vertex2f from, Vertex2f to, Vertex2f rollDirection);

    float m_baseRadius = 0;
    float m_radius = 0;
    /// A point of the fold line: where it starts, where it ends and where it is.
    Vertex2f m_start;
    Vertex2f m_end;
    Vertex2f m_fold;
    /// The unit vector from the fold line towards the part that rolls.
    Vertex2f m_rollDirection;
};

} // namespace qel
