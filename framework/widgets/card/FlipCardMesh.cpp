/*
 * Builds the card's grid and keeps a flat and a bent copy of its points. The strips and triangle
 * lists hold only indices, so bending never touches them. A bend sets the deformer's factor and
 * then passes each flat point through it into the bent copy, which the card draws. The grid has to
 * be laid out before a bend can show.
 */
#include "framework/widgets/card/FlipCardMesh.h"

#include <algorithm>

namespace qel {

void FlipCardMesh::createMesh() {
    m_flat.clear();
    m_bent.clear();
    m_textureCoordinates.clear();
    for (int row = 0; row <= kRows; ++row) {
        for (int column = 0; column <= kColumns; ++column) {
            const Vertex2f fraction{static_cast<float>(column) / kColumns, static_cast<float>(row) / kRows};
            const Vertex2f point{fraction.x * m_sheetSize.width, fraction.y * m_sheetSize.height};
            m_flat.push_back(point);
            // Must stay as long as the flat list, since deform writes over these entries without
            // adding any.
            m_bent.push_back({point.x, point.y, 0});
            m_textureCoordinates.push_back({fraction.x, 1 - fraction.y});
        }
    }
    createTriangleStrip();
}

void FlipCardMesh::createTriangleStrip() {
    m_frontStrip = makeStrip(true);
    m_backStrip = makeStrip(false);
}

// Runs to and fro, a row at a time; a repeated point joins the rows through empty triangles.
FlipCardMesh::Indices FlipCardMesh::makeStrip(bool startsAtLeft) {
    Indices strip;
    for (int row = 0; row < kRows; ++row) {
        const bool rightwards = (row % 2 == 0) == startsAtLeft;
        // The extra point makes each later row start 43 entries after the one before. That odd
        // step flips the strip's winding just as the row's direction flips, so all triangles keep
        // facing the same way.
        if (row > 0)
            strip.push_back(indexOf(rightwards ? 0 : kColumns, row));
        for (int step = 0; step <= kColumns; ++step) {
            const int column = rightwards ? step : kColumns - step;
            strip.insert(strip.end(), {indexOf(column, row + 1), indexOf(column, row)});
        }
    }
    return strip;
}

void FlipCardMesh::createTriangleArray() {
    Indices back;
    m_faces.clear();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const uint16_t lowerLeft = indexOf(column, row);
            const uint16_t lowerRight = indexOf(column + 1, row);
            const uint16_t upperLeft = indexOf(column, row + 1);
            const uint16_t upperRight = indexOf(column + 1, row + 1);
            m_faces.insert(m_faces.end(), {lowerRight, upperLeft, lowerLeft, lowerRight, upperRight, upperLeft});
            back.insert(back.end(), {lowerRight, lowerLeft, upperLeft, lowerRight, upperLeft, upperRight});
        }
    }
    // The back follows the whole front because frontFaces and backFaces cut the list in half, 3000
    // indices each.
    m_faces.insert(m_faces.end(), back.begin(), back.end());
}

void FlipCardMesh::setDeformerType(DeformerType type) {
    if (type == DeformerType::Cone)
        m_deformer = std::make_unique<FlipCardConeDeformer>();
    else if (type == DeformerType::Cylinder)
        m_deformer = std::make_unique<FlipCardCylinderDeformer>();
    deformBegan();
}

void FlipCardMesh::deformBegan() {
    // The cylinder reads the flip direction only here, so a direction set on the mesh has no
    // effect on the bend until this runs.
    if (m_deformer)
        m_deformer->deformBegan(*this);
}

void FlipCardMesh::deformForTime(float factor) {
    if (m_deformer)
        m_deformer->setDeformFactor(factor);
    deform();
}

void FlipCardMesh::deform() {
    // Starts from the flat points each time, so factors may come in any order and rounding errors
    // do not build up.
    if (m_deformer)
        std::transform(m_flat.begin(), m_flat.end(), m_bent.begin(),
                       [this](Vertex2f point) { return m_deformer->deformVertex(point); });
}

} // namespace qel
