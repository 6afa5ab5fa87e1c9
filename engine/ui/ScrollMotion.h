#pragma once

#include <optional>

namespace engine::ui {

/// How far a scroll view has scrolled along its axis, and how that goes on: under a finger, coasting, springing back
/// from beyond an end, or gliding to a target.
class ScrollMotion {
public:
    /// From 0 at the start to the range at the end; beyond those while bouncing.
    [[nodiscard]] float getOffset() const { return m_offset; }
    [[nodiscard]] float getRange() const { return m_range; }
    void setRange(float range);
    /// Negative before the start, positive past the end.
    [[nodiscard]] float getOvershoot() const;
    [[nodiscard]] bool isBounceEnabled() const { return m_bounces; }
    void setBounceEnabled(bool bounces) { m_bounces = bounces; }

    [[nodiscard]] bool isAtRest() const;
    [[nodiscard]] bool isCoastingFast() const;
    /// Where a glide will end, or else the offset.
    [[nodiscard]] float getDestination() const { return m_glide ? m_glide->to : m_offset; }

    void jumpTo(float offset);
    void glideTo(float offset, float seconds, bool slowsDown);
    void grab();
    void dragBy(float distance);
    void release();
    void advance(float seconds);

private:
    struct Glide {
        float from = 0;
        float to = 0;
        float duration = 0;
        bool slowsDown = false;
        float elapsed = 0;
    };

    [[nodiscard]] float clamped(float offset) const;
    void moveBy(float distance);
    void advanceGlide(float seconds);
    void coast(float seconds);

    float m_offset = 0;
    float m_range = 0;
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    std::optional<Glide> m_glide;
    bool m_held = false;
    bool m_bounces = false;
};

} // namespace engine::ui
