#pragma once

#include "framework/widgets/modal/FlashModalLayer.h"

namespace qel {

/// The side of the window that a layer slides in from and out to. With any other value it stays in place.
enum class SlideFrom { Left, Top, Right, Bottom };

/// A modal layer that slides in, and out again when told to.
class SlideModalLayer : public ModalLayer {
public:
    SlideModalLayer(engine::Color color, SlideFrom slideFrom, bool noFade = false);

    /// Slides out and removes the layer.
    void quit();

protected:
    void appear() override;

private:
    SlideFrom m_slideFrom;
};

/// A flash layer that slides instead of zooming.
class SlideFlashModalLayer : public FlashModalLayer {
public:
    SlideFlashModalLayer(engine::Color color, SlideFrom slideFrom, float appearTime, float stayTime,
                         float disappearTime, bool noFade = false);

protected:
    /// The layer has slid into place.
    virtual void doAppear() {}

    void animateIn(float seconds) override;
    void animateOut(float seconds) override;

private:
    SlideFrom m_slideFrom;
};

} // namespace qel
