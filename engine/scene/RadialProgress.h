#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that shows only a sector of its picture, clockwise from twelve o'clock.
class RadialProgress : public Sprite {
public:
    [[nodiscard]] static RefPtr<RadialProgress> create() { return makeRef<RadialProgress>(); }

    /// Held between 0 and 100.
    void setPercentage(float percentage);
    [[nodiscard]] float getPercentage() const { return m_percentage; }
    /// Makes the sector run counter-clockwise.
    void setReverse(bool reverse) { change(m_reverse, reverse); }
    [[nodiscard]] bool isReverse() const { return m_reverse; }

protected:
    void drawPicture(Renderer& renderer, const SpriteFrame& frame) override;

private:
    float m_percentage = 0;
    bool m_reverse = false;
};

/// The polygon that a sector cuts out of the square from (-1, -1) to (1, 1), starting with the centre unless it is
/// the whole square. Angles are fractions of a turn, clockwise from twelve o'clock.
[[nodiscard]] std::vector<Vec2> squareSector(float fromTurn, float toTurn);

} // namespace engine
