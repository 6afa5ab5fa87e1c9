/*
 * Records what is drawn as a list of commands in surface pixels, and lets a drawing be kept and
 * replayed. Upright rectangles become one command each, while polygons, turned rectangles and
 * meshes go through drawMesh, which places, tints and smooths their triangles. Both ways end in
 * record, which adds the current clip and drops what cannot be seen. KeptDrawing copies a stretch
 * of that list and appends it again for as long as the state it was recorded under is the same.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine {

namespace {

/// Rounds each edge by itself, so that neighbours meet without a gap.
PixelRect snapToPixels(const Rect& rect) {
    const auto snap = [](float place) {
        // Centred things often lie exactly between two pixels, where rounding errors would send their edges apart.
        constexpr float kRounding = 0.513f;
        // Converting a float that an int cannot hold is undefined, hence the limits. fmax passes
        // over a NaN, which so ends up at the lower limit.
        constexpr float kFarAway = 1e6f;
        return static_cast<int>(std::floor(std::fmin(std::fmax(place + kRounding, -kFarAway), kFarAway)));
    };
    const int left = snap(rect.x);
    const int top = snap(rect.y);
    // The size comes from the rounded edges, not from rounding the width: 0.4 to 1.6 becomes 0 to
    // 2, and a neighbour that starts at 1.6 starts at 2.
    return {left, top, snap(rect.maxX()) - left, snap(rect.maxY()) - top};
}

// Needs at least one vertex. The box is a pixel wider on each side than the vertices, so that
// rounding cuts nothing off.
PixelRect boxAround(const std::vector<Vertex>& vertices) {
    Vec2 least = vertices.front().position;
    Vec2 most = least;
    for (const Vertex& vertex : vertices) {
        least = {std::min(least.x, vertex.position.x), std::min(least.y, vertex.position.y)};
        most = {std::max(most.x, vertex.position.x), std::max(most.y, vertex.position.y)};
    }
    return snapToPixels({least.x - 1, least.y - 1, most.x - least.x + 2, most.y - least.y + 2});
}

/// Adds a strip, a pixel wide, in which a triangle fades out beyond its edge from `a` to `b`.
void addFringe(std::vector<Vertex>& triangles, const Vertex& a, const Vertex& b, Vec2 inside) {
    const Vec2 edge = b.position - a.position;
    const float length = edge.length();
    if (length == 0)
        return;
    // This normal may point either way, depending on the winding, so it is turned away from the
    // third corner. For an edge from (0, 0) to (4, 0) it is (0, -1), which is kept when the inside
    // is at (2, 3).
    Vec2 outwards = Vec2{edge.y, -edge.x} / length;
    const Vec2 inwards = inside - a.position;
    if (outwards.x * inwards.x + outwards.y * inwards.y > 0)
        outwards = -outwards;
    // Only the alpha drops to zero; the colour and texel stay, so that the edge fades without
    // changing its hue.
    const Vertex beyondA{a.position + outwards, a.texel, a.color.withAlpha(0)};
    const Vertex beyondB{b.position + outwards, b.texel, b.color.withAlpha(0)};
    triangles.insert(triangles.end(), {a, b, beyondB, a, beyondB, beyondA});
}

/// The mesh as plain triangles, with a fringe along every edge that no two of them share.
std::vector<Vertex> toSmoothTriangles(const std::vector<Vertex>& vertices, std::span<const uint16_t> indices) {
    // Walks round within the triangle that holds i: one step after 4 is 5, and one step after 5 is
    // 3.
    const auto cornerAfter = [&](size_t i, size_t steps) { return indices[i - i % 3 + (i + steps) % 3]; };
    const auto edgeAt = [&](size_t i) -> std::pair<uint16_t, uint16_t> {
        const uint16_t next = cornerAfter(i, 1);
        // The lower index goes first, so that two triangles running along an edge in opposite
        // directions give the same pair.
        return {std::min(indices[i], next), std::max(indices[i], next)};
    };
    std::vector<std::pair<uint16_t, uint16_t>> edges;
    for (size_t i = 0; i < indices.size(); ++i)
        edges.push_back(edgeAt(i));
    std::sort(edges.begin(), edges.end());

    std::vector<Vertex> triangles;
    for (size_t first = 0; first < indices.size(); first += 3) {
        for (size_t i = first; i < first + 3; ++i)
            triangles.push_back(vertices[indices[i]]);
        for (size_t i = first; i < first + 3; ++i) {
            const auto same = std::equal_range(edges.begin(), edges.end(), edgeAt(i));
            // An edge listed once is an outer one. In a square of 0, 1, 2 and 0, 2, 3 the diagonal
            // 0-2 is listed twice and gets no fringe, which would show as a seam. Edges are
            // matched by index, so vertices that merely share a position do not join.
            if (same.second - same.first == 1)
                addFringe(triangles, vertices[indices[i]], vertices[cornerAfter(i, 1)],
                          vertices[cornerAfter(i, 2)].position);
        }
    }
    return triangles;
}

} // namespace

Color modulate(Color a, Color b) {
    const auto times = [](int x, int y) { return static_cast<uint8_t>(x * y / std::numeric_limits<uint8_t>::max()); };
    // White would leave each channel as it is, so the arithmetic is skipped. Otherwise the result
    // is rounded down: 100 times 200 gives 78.
    return b == kWhite ? a : Color{times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

Renderer::Renderer(PixelRect surface, const Transform& view, size_t expected)
    : m_list{surface}, m_state{view, kWhite, surface}, m_pixelsPerPoint(view.xAxis.length()) {
    m_list.commands.reserve(expected);
}

void Renderer::clip(const Rect& rect) {
    // The clip can only shrink here. It is snapped just as upright rectangles are, so that both
    // end on the same pixel.
    m_state.clip = m_state.clip.intersection(snapToPixels(m_state.transform.boundsOf(rect)));
}

bool Renderer::isInSight(const Rect& rect) const {
    return !m_state.clip.intersection(snapToPixels(m_state.transform.boundsOf(rect))).isEmpty();
}

void Renderer::fillRect(const Rect& rect, Color color) {
    drawRect({}, rect, color, BlendMode::Normal);
}

// The triangles fan out from the first point, so the outline should be convex.
void Renderer::fillPolygon(std::span<const Vec2> points, Color color) {
    std::vector<Vertex> vertices;
    for (const Vec2 point : points)
        vertices.push_back({point, {}, color});
    drawFan(nullptr, vertices);
}

void Renderer::drawFrame(const SpriteFrame& frame, const Rect& rect, BlendMode blendMode) {
    // A command without a texture paints plain colour, so a frame that lacks one must stop here.
    if (frame.texture && !frame.region.isEmpty())
        drawRect(frame, rect, kWhite, blendMode);
}

void Renderer::drawRect(const SpriteFrame& frame, const Rect& rect, Color color, BlendMode blendMode) {
    const Transform& transform = m_state.transform;
    if (transform.isUpright()) {
        // The bounds no longer tell a mirrored transform, so the flips are noted apart. Surface
        // rows count downwards, which is why a y axis with a positive y means upside down.
        return record({.texture = frame.texture,
                       .blendMode = blendMode,
                       .bounds = snapToPixels(transform.boundsOf(rect)),
                       .source = frame.region,
                       .color = modulate(color, m_state.tint),
                       .flippedX = transform.xAxis.x<0, .flippedY = transform.yAxis.y> 0});
    }
    // The colour stays untinted here, because drawMesh applies the tint and would otherwise do so
    // twice.
    const auto corner = [&](Vec2 fraction) {
        return Vertex{rect.origin() + Vec2{fraction.x * rect.width, fraction.y * rect.height}, frame.texelAt(fraction),
                      color};
    };
    drawFan(frame.texture, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, blendMode);
}

void Renderer::drawFan(Texture* texture, std::span<const Vertex> vertices, BlendMode blendMode) {
    std::vector<uint16_t> indices;
    // Four vertices give 0, 1, 2 and 0, 2, 3. Fewer than three give no indices, and drawMesh then
    // draws nothing.
    for (size_t last = 2; last < vertices.size(); ++last)
        indices.insert(indices.end(), {0, static_cast<uint16_t>(last - 1), static_cast<uint16_t>(last)});
    drawMesh(texture, vertices, indices, blendMode);
}

void Renderer::drawMesh(Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                        BlendMode blendMode) {
    if (indices.size() < 3)
        return;
    std::vector<Vertex> placed;
    for (const Vertex& vertex : vertices) {
        const Vec2 position = m_state.transform.apply(vertex.position);
        // One vertex without a finite place drops the whole mesh, since no box could be drawn
        // around it.
        if (!std::isfinite(position.x) || !std::isfinite(position.y))
            return;
        placed.push_back({position, vertex.texel, modulate(vertex.color, m_state.tint)});
    }
    std::vector<Vertex> triangles = toSmoothTriangles(placed, indices.first(indices.size() - indices.size() % 3));
    // Measured after the fringe is added, so that the faded edge counts as part of the command.
    const PixelRect bounds = boxAround(triangles);
    record({.texture = texture, .blendMode = blendMode, .bounds = bounds, .triangles = std::move(triangles)});
}

void Renderer::record(DrawCommand command) {
    command.clip = m_state.clip;
    // A mesh keeps its colours in its vertices and leaves the command's own at white, so only the
    // area can rule it out here.
    if (command.color.a > 0 && !command.visibleArea().isEmpty())
        m_list.commands.push_back(std::move(command));
}

KeptDrawing::Replay KeptDrawing::replay(Renderer& renderer, Color tint) const {
    if (!m_isKept)
        return Replay::Missing;
    const Renderer::State& state = renderer.m_state;
    // The commands hold finished pixels, clip and colours, so any difference makes them stale.
    // Nothing is appended in that case.
    if (state.transform != m_transform || state.clip != m_clip || tint != m_tint ||
        renderer.m_pixelsPerPoint != m_pixelsPerPoint)
        return Replay::Moved;
    renderer.m_list.commands.insert(renderer.m_list.commands.end(), m_commands.begin(), m_commands.end());
    return Replay::Done;
}

void KeptDrawing::keep(const Renderer& renderer, Color tint, size_t first, bool changed) {
    // Compared before m_lastChange is overwritten. A change in frame 7 is kept, but another in
    // frame 8 makes the drawing forgotten, which saves copying what is replaced each frame; a call
    // without a change in frame 9 keeps it again.
    const bool changesEveryFrame = changed && m_lastChange != 0 && m_lastChange + 1 == renderer.m_frame;
    if (changed)
        m_lastChange = renderer.m_frame;
    if (changesEveryFrame)
        return forget();
    const Renderer::State& state = renderer.m_state;
    m_transform = state.transform;
    m_clip = state.clip;
    m_tint = tint;
    m_pixelsPerPoint = renderer.m_pixelsPerPoint;
    const auto& commands = renderer.m_list.commands;
    // Takes everything recorded from index first on, so it has to be called before anything else
    // is drawn.
    m_commands.assign(commands.begin() + static_cast<ptrdiff_t>(first), commands.end());
    m_isKept = true;
}

void KeptDrawing::forget() {
    m_commands.clear();
    // A flag of its own is needed because a kept drawing may have no commands at all. m_lastChange
    // stays, so that a run of changes is still recognised.
    m_isKept = false;
}

} // namespace engine
