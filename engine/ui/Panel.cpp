/*
 * Fills the panel's bounds with its colour and, while clipping is on, gives the same bounds as the
 * clip rectangle.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace engine::ui {

std::optional<Rect> Panel::getClipRect() const {
    return m_clips ? std::optional(getLocalBounds()) : std::nullopt;
}

void Panel::copySpecialProperties(const Widget& original) {
    const auto& panel = static_cast<const Panel&>(original);
    setBackgroundColor(panel.m_background);
    setClippingEnabled(panel.m_clips);
}

void Panel::draw(Renderer& renderer) {
    // A fully transparent colour, as at the start, issues no fill.
    if (m_background.a > 0)
        renderer.fillRect(getLocalBounds(), m_background);
}

} // namespace engine::ui
