#pragma once

#include "engine/render/Texture.h"

#include <vector>

namespace engine {

/// A corner of a triangle: where it is, which pixel of the texture it shows, and the colour that multiplies that.
struct Vertex {
    Vec2 position{};
    Vec2 texel{};
    Color color = kWhite;

    bool operator==(const Vertex&) const = default;
};

/// One thing to paint, in pixels of the surface: an upright rectangle, or else a list of triangles.
struct DrawCommand {
    /// Null paints the plain colour.
    RefPtr<Texture> texture{};
    BlendMode blendMode = BlendMode::Normal;
    PixelRect clip{};
    /// The rectangle, or the box around the triangles.
    PixelRect bounds{};

    PixelRect source{};
    Color color = kWhite;
    bool flippedX = false;
    bool flippedY = false;

    std::vector<Vertex> triangles{};

    bool operator==(const DrawCommand&) const = default;

    [[nodiscard]] PixelRect visibleArea() const { return bounds.intersection(clip); }
    /// What the command paints as triangles, be it a rectangle or not.
    [[nodiscard]] std::vector<Vertex> toTriangles() const;
    /// Whether one draw call can paint this command and then the next.
    [[nodiscard]] bool batchesWith(const DrawCommand& next) const;
};

/// A recorded frame, back to front. Two equal lists paint the same picture.
struct DrawList {
    PixelRect surface{};
    std::vector<DrawCommand> commands{};

    bool operator==(const DrawList&) const = default;

    [[nodiscard]] size_t countDrawCalls() const;
    /// The parts of the surface outside which this frame looks like the one before. They do not overlap, so that each
    /// can be painted by itself; small things that change apart give parts of their own, up to a dozen.
    [[nodiscard]] std::vector<PixelRect> changedSince(const DrawList& previous) const;
};

} // namespace engine
