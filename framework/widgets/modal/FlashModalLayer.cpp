/*
 * Zooms a node in from five times its size, lets it pulse, then zooms it out and removes the
 * layer. Both phases are set off by appear, so a stay shorter than the zoom in cuts that zoom
 * short.
 */
#include "framework/widgets/modal/FlashModalLayer.h"

#include "engine/actions/Actions.h"

namespace qel {

using namespace engine;

namespace {

constexpr float kZoomedScale = 5;
// The scale swings between 0.97 and 1.03.
constexpr float kPulse = 0.03f;
constexpr float kPulseSeconds = 1;
constexpr int kPulseCount = 9999;
constexpr int kPulseTag = 1;

} // namespace

FlashModalLayer::FlashModalLayer(Color color, float appearTime, float stayTime, float disappearTime, bool noFade)
    : ModalLayer(false, noFade), m_appearTime(appearTime), m_stayTime(stayTime), m_disappearTime(disappearTime) {
    initWithColor(color);
}

void FlashModalLayer::appear() {
    animateIn(m_appearTime);
    scheduleOnce("FlashModalLayer::disappear", m_stayTime, [this] {
        animateOut(m_disappearTime);
        willDisappear();
    });
    willAppear();
}

void FlashModalLayer::animateIn(float seconds) {
    if (LayerColor* background = getBg())
        background->setOpacity(0);
    auto pulse = sequence(scaleTo(kPulseSeconds, 1 - kPulse), scaleTo(kPulseSeconds, 1 + kPulse));
    // Set before the action runs, because the zoom to 1 starts from the current scale.
    getAnimNode()->setScale(kZoomedScale);
    getAnimNode()->runAction(tagged(kPulseTag, sequence(scaleTo(seconds, 1), repeat(std::move(pulse), kPulseCount))));
}

void FlashModalLayer::animateOut(float seconds) {
    // The tag covers both the zoom in and the long pulse. Left running, they would compete with
    // the zoom out for the scale.
    getAnimNode()->stopActionsByTag(kPulseTag);
    getAnimNode()->runAction(sequence(scaleTo(seconds, kZoomedScale), call([this] { removeFromParent(); })));
}

} // namespace qel
