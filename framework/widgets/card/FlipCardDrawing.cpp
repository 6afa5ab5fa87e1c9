/*
 * Draws the bent sheet as projected triangles, relying on paint order for what covers what. Each
 * mesh vertex is projected once, and the front and back pictures share the resulting points.
 * Triangles that turn away from the viewer are dropped, which decides the picture that shows on
 * each part of the sheet. The rest are sorted from far to near, so that the curl covers what lies
 * beneath it. Loading a picture only marks the card changed, as the bend does not depend on it.
 */
#include "framework/widgets/card/FlipCard.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace qel {

using namespace engine;

namespace {

constexpr float kFieldOfView = 40;
constexpr float kNearPlane = 0.1f;
constexpr float kFarPlane = 100;
constexpr float kSheetDistance = 2.4f;

/// One picture of the card, stretched over the projected grid.
struct Side {
    Texture* texture;
    std::vector<Vertex> vertices;
};

struct Face {
    // Points at a local of draw and also serves to group faces into runs, so both sides must
    // outlive the face list.
    const Side* side;
    std::array<uint16_t, 3> indices;
    float nearness;
};

Side makeSide(Texture* texture, const FlipCardMesh& mesh, const std::vector<Vec2>& projected) {
    Side side{texture, {}};
    const SpriteFrame frame = SpriteFrame::of(texture);
    for (size_t i = 0; i < projected.size(); ++i) {
        const Vec2 fromTopLeft = mesh.textureArray()[i];
        side.vertices.push_back({projected[i], frame.texelAt({fromTopLeft.x, 1 - fromTopLeft.y})});
    }
    return side;
}

bool runsCounterClockwise(Vec2 a, Vec2 b, Vec2 c) {
    // The strict comparison treats a triangle seen edge-on, which has no area, as hidden.
    return (b.x - a.x) * (c.y - a.y) > (b.y - a.y) * (c.x - a.x);
}

/// Adds the triangles of a strip that face the viewer.
void addVisibleFaces(std::vector<Face>& faces, const Side& side, const FlipCardMesh& mesh,
                     const FlipCardMesh::Indices& strip) {
    for (size_t i = 0; side.texture && i + 2 < strip.size(); ++i) {
        // Every second triangle of a strip runs the other way round, so its first two corners are
        // swapped: triangle 0 takes entries 0, 1, 2 and triangle 1 takes 2, 1, 3.
        const uint16_t a = strip[i + i % 2];
        const uint16_t b = strip[i + 1 - i % 2];
        const uint16_t c = strip[i + 2];
        const std::vector<Vertex2f>& flat = mesh.textureArray();
        // Where the strip passes to the next row, a triangle can span three points of one column.
        // It is empty on the flat sheet but may gain area once bent, so the test uses the flat
        // coordinates.
        const bool joinsRows = flat[a].x == flat[b].x && flat[a].x == flat[c].x;
        if (!joinsRows &&
            runsCounterClockwise(side.vertices[a].position, side.vertices[b].position, side.vertices[c].position))
            faces.push_back({&side, {a, b, c}, mesh.vertices()[a].z + mesh.vertices()[b].z + mesh.vertices()[c].z});
    }
}

} // namespace

void FlipCard::loadFrontTexture(const std::string& path) {
    m_front = TextureCache::getInstance().addImage(path);
    markChanged();
}

void FlipCard::loadBackTexture(const std::string& path) {
    m_back = TextureCache::getInstance().addImage(path);
    markChanged();
}

// A perspective view of the sheet's centre from straight ahead.
FlipCard::Matrix FlipCard::getProjection() const {
    const Size sheet = m_mesh->getSheetSize();
    const float zoomY = 1 / std::tan(toRadians(kFieldOfView / 2));
    const float zoomX = zoomY * sheet.height / sheet.width;
    const float depthScale = (kFarPlane + kNearPlane) / (kNearPlane - kFarPlane);
    const float depthOffset = 2 * kFarPlane * kNearPlane / (kNearPlane - kFarPlane);
    // The last row gives w = 2.4 - z, so parts that rise towards the viewer look larger. The depth
    // row goes unread by _worldToScreen.
    return {{{zoomX, 0, 0, -zoomX * sheet.width / 2},
             {0, zoomY, 0, -zoomY * sheet.height / 2},
             {0, 0, depthScale, depthOffset - depthScale * kSheetDistance},
             {0, 0, -1, kSheetDistance}}};
}

Vertex2f FlipCard::_worldToScreen(Vertex3f vertex, const Matrix& matrix, Size size) {
    const auto times = [&](const std::array<float, 4>& row) {
        return row[0] * vertex.x + row[1] * vertex.y + row[2] * vertex.z + row[3];
    };
    const float w = times(matrix[3]);
    return {size.width * (times(matrix[0]) / w + 1) / 2, size.height * (times(matrix[1]) / w + 1) / 2};
}

Size FlipCard::getCardRealSize() const {
    // Measures the flat sheet, however far the card is bent. Each axis shrinks to 1 / tan(20°) /
    // (2 * 2.4), about 0.572, so a node of 300 by 400 shows a card of about 172 by 229.
    const Size sheet = m_mesh->getSheetSize();
    const Vec2 diagonal = _worldToScreen({sheet.width, sheet.height, 0}, getProjection(), getContentSize()) -
                          _worldToScreen({}, getProjection(), getContentSize());
    return {std::abs(diagonal.x), std::abs(diagonal.y)};
}

void FlipCard::draw(Renderer& renderer) {
    // Until the next update bends the sheet again, its vertices belong to an older factor.
    if (m_isDirty)
        return;
    const Matrix projection = getProjection();
    std::vector<Vec2> projected;
    for (const Vertex3f& vertex : m_mesh->vertices())
        projected.push_back(_worldToScreen(vertex, projection, getContentSize()));

    const Side front = makeSide(m_front, *m_mesh, projected);
    const Side back = makeSide(m_back, *m_mesh, projected);
    std::vector<Face> faces;
    addVisibleFaces(faces, front, *m_mesh, m_mesh->frontStrip());
    addVisibleFaces(faces, back, *m_mesh, m_mesh->backStrip());
    // Larger z is nearer, so far faces come first; equal ones keep their strip order, front before
    // back.
    std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.nearness < b.nearness; });

    const Renderer::Scope scope(renderer);
    renderer.clip(getLocalBounds());
    FlipCardMesh::Indices run;
    // Neighbouring faces of one side go out in one call. Front, front, back, front takes three
    // calls, because gathering all front faces would break the order from far to near.
    for (size_t i = 0; i < faces.size(); ++i) {
        const Side& side = *faces[i].side;
        run.insert(run.end(), faces[i].indices.begin(), faces[i].indices.end());
        if (i + 1 == faces.size() || faces[i + 1].side != &side)
            renderer.drawMesh(side.texture, side.vertices, std::exchange(run, {}), m_blendMode);
    }
}

} // namespace qel
