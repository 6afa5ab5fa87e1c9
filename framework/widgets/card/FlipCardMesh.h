#pragma once

#include "framework/widgets/card/FlipCardMeshDeformer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace qel {

/// A card's sheet: a grid of points, numbered row by row from the bottom, that a deformer bends.
class FlipCardMesh {
public:
    /// The part of the card that is grabbed. Each is one bit, so that they combine into masks.
    enum FlipDirection {
        None = 0,
        BottomRight = 1,
        Bottom = 2,
        BottomLeft = 4,
        Left = 8,
        TopLeft = 16,
        Top = 32,
        TopRight = 64,
        Right = 128,
    };
    enum class DeformerType { Cone, Cylinder };
    using Indices = std::vector<uint16_t>;

    explicit FlipCardMesh(engine::Size sheetSize = {0.8f, 1}) : m_sheetSize(sheetSize) {}
    virtual ~FlipCardMesh() = default;

    /// Lays out the flat grid and its strips.
    void createMesh();
    void createTriangleStrip();
    void createTriangleArray();

    [[nodiscard]] engine::Size getSheetSize() const { return m_sheetSize; }
    [[nodiscard]] FlipDirection getFlipDirection() const { return m_flipDirection; }
    void setFlipDirection(FlipDirection direction) { m_flipDirection = direction; }

    /// An unknown type keeps the deformer; either way it starts afresh. Without one the sheet stays flat.
    void setDeformerType(DeformerType type);
    void deformBegan();
    void deformForTime(float factor);
    void deform();

    void incrementTime() { m_time = (m_time + 1) % kTimeSteps; }
    [[nodiscard]] float currentTime() const { return static_cast<float>(m_time) / kTimeSteps; }

    [[nodiscard]] const std::vector<Vertex3f>& vertices() const { return m_bent; }
    /// In fractions of a picture, from its top left.
    [[nodiscard]] const std::vector<Vertex2f>& textureArray() const { return m_textureCoordinates; }
    [[nodiscard]] size_t numVertices() const { return m_flat.size(); }
    /// The triangles of one side.
    [[nodiscard]] size_t numFaces() const { return m_flat.empty() ? 0 : 2 * kColumns * kRows; }
    /// Three indices a triangle, counter-clockwise as seen from that side; empty until `createTriangleArray`.
    [[nodiscard]] std::span<const uint16_t> frontFaces() const { return std::span(m_faces).first(m_faces.size() / 2); }
    [[nodiscard]] std::span<const uint16_t> backFaces() const { return std::span(m_faces).last(m_faces.size() / 2); }
    [[nodiscard]] const Indices& frontStrip() const { return m_frontStrip; }
    [[nodiscard]] const Indices& backStrip() const { return m_backStrip; }
    [[nodiscard]] size_t stripLength() const { return m_frontStrip.size(); }

private:
    static constexpr int kColumns = 20;
    static constexpr int kRows = 25;
    static constexpr int kTimeSteps = 120;

    static uint16_t indexOf(int column, int row) { return static_cast<uint16_t>(row * (kColumns + 1) + column); }
    static Indices makeStrip(bool startsAtLeft);

    engine::Size m_sheetSize;
    FlipDirection m_flipDirection = None;
    int m_time = 0;
    std::unique_ptr<FlipCardMeshDeformer> m_deformer;
    std::vector<Vertex2f> m_flat;
    std::vector<Vertex3f> m_bent;
    std::vector<Vertex2f> m_textureCoordinates;
    Indices m_faces;
    Indices m_frontStrip;
    Indices m_backStrip;
};

} // namespace qel
