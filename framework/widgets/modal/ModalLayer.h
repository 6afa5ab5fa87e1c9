#pragma once

#include "engine/scene/Layer.h"

namespace qel {

/// A full-window layer that stops every touch, over a background that dims what lies beneath.
class ModalLayer : public engine::LayerColor {
public:
    /// With `popIn` it grows into place as it enters; with `noFade` its background stays clear until `darken`.
    ModalLayer(bool popIn, bool noFade);
    [[nodiscard]] static engine::RefPtr<ModalLayer> create(engine::Color color, bool popIn, bool noFade);
    /// The alpha is the opacity that the background fades to.
    void initWithColor(engine::Color color);

    /// The background lies beside the layer rather than in it, so it does not move with it.
    [[nodiscard]] virtual engine::LayerColor* getBg() const { return m_bg; }
    virtual void setBg(engine::RefPtr<engine::LayerColor> background) { m_bg = std::move(background); }
    void darken();

    void removeFromParent() override;
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

protected:
    /// Runs when the layer has entered for the first time.
    virtual void appear() {}

private:
    engine::RefPtr<engine::LayerColor> m_bg;
    bool m_popIn;
    bool m_noFade;
    uint8_t m_bgAlpha = 0;
};

} // namespace qel
