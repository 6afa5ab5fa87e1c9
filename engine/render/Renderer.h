#pragma once

#include "engine/base/Transform.h"
#include "engine/render/DrawList.h"

#include <cstdint>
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

    /// Lets nodes draw again what they kept from earlier frames of the same surface, and keep what they draw in this
    /// one, whose number, counted from 1, it is. A renderer that is not told draws everything afresh and keeps nothing.
    void keepDrawings(uint64_t frame) { m_frame = frame; }
    [[nodiscard]] bool keepsDrawings() const { return m_frame != 0; }
    [[nodiscard]] size_t countCommands() const { return m_list.commands.size(); }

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

    friend class KeptDrawing;

    void drawRect(const SpriteFrame& frame, const Rect& rect, Color color, BlendMode blendMode);
    void record(DrawCommand command);

    DrawList m_list;
    State m_state;
    float m_pixelsPerPoint;
    uint64_t m_frame = 0;
};

/// What a node and its descendants drew when they were last recorded, and under which transform, clip and tint: a frame
/// in which none of them has changed takes those commands again without visiting them.
class KeptDrawing {
public:
    enum class Replay {
        Done,
        /// Nothing is kept.
        Missing,
        /// What is kept was drawn under another transform, clip or tint.
        Moved,
    };

    /// Appends what is kept to the renderer's commands, if it was drawn under the renderer's present state.
    [[nodiscard]] Replay replay(Renderer& renderer, Color tint) const;
    /// Keeps what the renderer has recorded from its command `first` on, under its present state. What changes in
    /// every frame, be it the node itself or where it is drawn, is not worth the copy and is forgotten instead.
    void keep(const Renderer& renderer, Color tint, size_t first, bool changed);
    /// Lets go of what is kept, with the pictures that it holds.
    void forget();

private:
    Transform m_transform;
    PixelRect m_clip;
    Color m_tint;
    float m_pixelsPerPoint = 0;
    std::vector<DrawCommand> m_commands;
    bool m_isKept = false;
    /// The frame in which the node was last drawn because it or its place had changed; 0 before its first.
    uint64_t m_lastChange = 0;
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
