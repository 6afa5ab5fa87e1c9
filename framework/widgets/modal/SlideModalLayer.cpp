/*
 * Moves modal layers in from a side of the window and out again with eased actions. Both classes
 * share the helpers `slideIn` and `slideOut`, which measure the window afresh at each call. One
 * class slides in from `appear` and waits for `quit`; the other plugs the slides into the
 * animation hooks of the flash layer.
 */
#include "framework/widgets/modal/SlideModalLayer.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"

namespace qel {

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.4f;

// Gives a position one whole window away: in a window of 960 by 640, `Top` gives {0, 640} and
// `Left` gives {-960, 0}.
Vec2 offWindow(SlideFrom side) {
    const Size window = Director::getInstance().getWinSize();
    switch (side) {
    case SlideFrom::Left: return {-window.width, 0};
    case SlideFrom::Top: return {0, window.height};
    case SlideFrom::Right: return {window.width, 0};
    case SlideFrom::Bottom: return {0, -window.height};
    }
    return {};
}

void slideIn(Node& layer, SlideFrom side, float seconds, std::function<void()> done = {}) {
    layer.setPosition(offWindow(side));
    // The empty position is the origin, where the layer fills the window; `done` runs only after
    // the move.
    layer.runAction(sequence(easeExponentialOut(moveTo(seconds, {})), call(std::move(done))));
}

void slideOut(Node& layer, SlideFrom side, float seconds) {
    // Removal comes last in the sequence, so the layer stays in the scene until it has slid out.
    layer.runAction(sequence(easeExponentialOut(moveTo(seconds, offWindow(side))), removeSelf()));
}

} // namespace

SlideModalLayer::SlideModalLayer(Color color, SlideFrom slideFrom, bool noFade)
    : ModalLayer(false, noFade), m_slideFrom(slideFrom) {
    initWithColor(color);
}

void SlideModalLayer::appear() {
    slideIn(*this, m_slideFrom, kSlideSeconds);
}

void SlideModalLayer::quit() {
    slideOut(*this, m_slideFrom, kSlideSeconds);
}

SlideFlashModalLayer::SlideFlashModalLayer(Color color, SlideFrom slideFrom, float appearTime, float stayTime,
                                           float disappearTime, bool noFade)
    : FlashModalLayer(color, appearTime, stayTime, disappearTime, noFade), m_slideFrom(slideFrom) {}

void SlideFlashModalLayer::animateIn(float seconds) {
    slideIn(*this, m_slideFrom, seconds, [this] { doAppear(); });
}

void SlideFlashModalLayer::animateOut(float seconds) {
    slideOut(*this, m_slideFrom, seconds);
}

} // namespace qel
