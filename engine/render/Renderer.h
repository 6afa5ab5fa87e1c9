#pragma once

#include "engine/base/Transform.h"
#include "engine/render/DrawList.h"

#include <span>

namespace engine {

/// Records what nodes draw as a list of commands in pixels, leaving out whatever cannot be seen.
class Renderer {
public:
    /// Puts the renderer's transform, tint and clip back when it ends.
    class Scope;

    /// `view` takes points to the pixels of the surface. Room is made for `expected` commands at once.
    Renderer(PixelRect surface, const Transform& view, size_t expected = 0);
    [[nodiscard]] DrawList finish() { return std::move(m_list); }

    [[nodiscard]] float getPixelsPerPoint() const { return m_pixelsPerPoint; }

    /// Goes into a space inside the present one.
    void transform(const Transform& inner) { m_state.transform = m_state.transform * inner; }
    /// The colour that multiplies everything drawn from now on.
    void setTint(Color tint) { m_state.tint = tint; }
    /// Narrows the clip to the upright box around a rectangle.
    void clip(const Rect& rect);
    [[nodiscard]] bool isInSight(const Rect& rect) const;

    void fillRect(const Rect& rect, Color color);
    /// Fills a fan around the first point, with smooth edges.
    void fillPolygon(std::span<const Vec2> points, Color color);
    void drawFrame(const SpriteFrame& frame, const Rect& rect, BlendMode blendMode = BlendMode::Normal);
    /// Draws triangles, three indices each, in their order and with a smooth outline. The texture may be null.
    void drawMesh(Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                  BlendMode blendMode = BlendMode::Normal);
    void drawFan(Texture* texture, std::span<const Vertex> vertices, BlendMode blendMode = BlendMode::Normal);

private:
    struct State {
        Transform transform;
        Color tint;
        PixelRect clip;
    };

    void drawRect(const SpriteFrame& frame, const Rect& rect, Color color, BlendMode blendMode);
    void record(DrawCommand command);

    DrawList m_list;
    State m_state;
    float m_pixelsPerPoint;
};

class Renderer::Scope {
public:
    explicit Scope(Renderer& renderer) : m_renderer(renderer), m_saved(renderer.m_state) {}
    Scope(const Scope&) = delete;
    ~Scope() { m_renderer.m_state = m_saved; }

private:
    Renderer& m_renderer;
    State m_saved;
};

/// Multiplies two colours channel by channel.
[[nodiscard]] Color modulate(Color a, Color b);

} // namespace engine
