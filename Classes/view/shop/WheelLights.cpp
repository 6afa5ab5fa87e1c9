/*
 * Drives a ring of lights that trail the turning wheel and can blink in alternation. bind has to
 * come first, because the other methods use the stored pointers unchecked. reset sets the angle
 * that follow measures from and also ends a running blink.
 */
#include "Classes/view/shop/WheelLights.h"

#include "engine/actions/Actions.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kLongestTrail = 5;
constexpr float kBlinkTime = 0.1f;

} // namespace

void WheelLights::bind(const ui::Widget& frame) {
    for (size_t index = 0; index < m_lights.size(); ++index)
        m_lights[index] = &frame.get(fmt::format("ImageView_Light{}On", index + 1));
}

void WheelLights::reset(float referenceAngle) {
    m_referenceAngle = referenceAngle;
    m_trailLength = 0;
    for (ui::Widget* light : m_lights) {
        light->stopAllActions();
        light->setVisible(false);
    }
}

void WheelLights::follow(float angle) {
    // Each light covers 15 degrees. With a reference of 330, an angle of 0 gives -22, and adding
    // 24 turns that into light 2.
    const int head = (static_cast<int>((angle - m_referenceAngle) / WheelMotion::kFullTurn * kCount) + kCount) % kCount;
    // The trail grows from one light to five as the head moves on, then keeps that length when the
    // head passes the first light again.
    if (m_trailLength < kLongestTrail)
        m_trailLength = std::min(head + 1, kLongestTrail);

    int index = 0;
    for (ui::Widget* light : m_lights) {
        const int behind = (head - index++ + kCount) % kCount;
        light->setVisible(behind < m_trailLength);
        // Each step back loses a fifth of the brightness, so the last of five lights keeps one
        // fifth.
        if (light->isVisible())
            light->setOpacity(static_cast<uint8_t>(kOpaque - behind * kOpaque / kLongestTrail));
    }
}

void WheelLights::blink() {
    bool startsLit = false;
    for (ui::Widget* light : m_lights) {
        // The trail may have left the light faded.
        light->setOpacity(kOpaque);
        light->runAction(repeatForever(
            sequence(startsLit ? show() : hide(), delay(kBlinkTime), startsLit ? hide() : show(), delay(kBlinkTime))));
        startsLit = !startsLit;
    }
}
