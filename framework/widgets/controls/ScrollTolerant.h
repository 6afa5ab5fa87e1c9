#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace qel {

/// Makes a control fit for scrolling content: it shares its touches and gives up a press once the finger travels.
template <typename Control>
class ScrollTolerant : public Control {
public:
    using Control::Control;

    void initTouchListener() {
        this->setTouchEnabled(true);
        this->setSwallowsTouches(false);
    }

    /// Touches beyond this width or height, from the control's origin, do not count.
    void setTouchSize(engine::Size size) { m_touchSize = size; }

    bool onTouchBegan(const engine::Touch& touch) override {
        if (isBeyondTouchSize(touch) || !Control::onTouchBegan(touch))
            return false;
        m_isPressing = true;
        m_pressStart = touch.location;
        return true;
    }

    void onTouchMoved(const engine::Touch& touch) override {
        if (!m_isPressing)
            return;
        if ((touch.location - m_pressStart).length() > kTolerance || isBeyondTouchSize(touch))
            return onTouchCancelled(touch);
        Control::onTouchMoved(touch);
    }

    void onTouchEnded(const engine::Touch& touch) override {
        if (std::exchange(m_isPressing, false))
            Control::onTouchEnded(touch);
    }

    void onTouchCancelled(const engine::Touch& touch) override {
        if (std::exchange(m_isPressing, false))
            Control::onTouchCancelled(touch);
    }

private:
    static constexpr float kTolerance = 10;

    [[nodiscard]] bool isBeyondTouchSize(const engine::Touch& touch) const {
        const engine::Vec2 point = this->convertToNodeSpace(touch.location);
        return m_touchSize && (point.x > m_touchSize->width || point.y > m_touchSize->height);
    }

    bool m_isPressing = false;
    engine::Vec2 m_pressStart;
    std::optional<engine::Size> m_touchSize;
};

} // namespace qel
