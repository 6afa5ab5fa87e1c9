#pragma once

#include "framework/widgets/modal/ModalLayer.h"

namespace qel {

/// A modal layer that zooms in, pulses for a while, zooms out again and removes itself.
class FlashModalLayer : public ModalLayer {
public:
    /// In seconds; the stay counts from the start of the appearance.
    FlashModalLayer(engine::Color color, float appearTime, float stayTime, float disappearTime, bool noFade = false);

protected:
    virtual void willAppear() {}
    virtual void willDisappear() {}
    /// What zooms and pulses.
    [[nodiscard]] virtual engine::Node* getAnimNode() { return this; }

    virtual void animateIn(float seconds);
    /// Ends by removing the layer.
    virtual void animateOut(float seconds);
    void appear() final;

private:
    float m_appearTime;
    float m_stayTime;
    float m_disappearTime;
};

} // namespace qel
