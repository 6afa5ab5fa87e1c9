#pragma once

#include "Classes/view/shop/WheelMotion.h"
#include "engine/ui/Widget.h"

#include <array>

/// The ring of lights around the lottery wheel.
class WheelLights {
public:
    void bind(const engine::ui::Widget& frame);

    /// Puts all lights out. The first one will stand for that angle of the wheel.
    void reset(float referenceAngle);
    /// Lights a fading trail behind the wheel's angle.
    void follow(float angle);
    /// Makes the two halves blink in turn.
    void blink();

private:
    static constexpr int kCount = 24;

    std::array<engine::ui::Widget*, kCount> m_lights{};
    float m_referenceAngle = WheelMotion::kInitialAngle;
    int m_trailLength = 0;
};
