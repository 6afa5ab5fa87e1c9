/*
 * Dims the parent with a background node of its own and animates the layer above it. The given
 * colour is split: the background starts transparent, and its alpha is kept as the opacity that
 * `darken` fades to. When the first enter transition ends, the background joins the parent, the
 * fade and the pop-in start if wanted, and `appear` runs last.
 */
#include "framework/widgets/modal/ModalLayer.h"

#include "engine/actions/Actions.h"

namespace qel {

using namespace engine;

namespace {

constexpr float kEntrySeconds = 0.4f;
constexpr float kPopInScale = 0.3f;

} // namespace

ModalLayer::ModalLayer(bool popIn, bool noFade) : LayerColor(kWhite.withAlpha(0)), m_popIn(popIn), m_noFade(noFade) {}

RefPtr<ModalLayer> ModalLayer::create(Color color, bool popIn, bool noFade) {
    auto layer = makeRef<ModalLayer>(popIn, noFade);
    layer->initWithColor(color);
    return layer;
}

void ModalLayer::initWithColor(Color color) {
    setBg(LayerColor::create(color.withAlpha(0)));
    m_bgAlpha = color.a;
    setTouchEnabled(true);
}

void ModalLayer::darken() {
    if (!m_bg)
        return;
    m_bg->setOpacity(0);
    m_bg->runAction(fadeTo(kEntrySeconds, m_bgAlpha));
}

void ModalLayer::removeFromParent() {
    // The background is a sibling, so removing the layer alone would leave the dimming behind.
    if (m_bg)
        m_bg->removeFromParent();
    LayerColor::removeFromParent();
}

void ModalLayer::onEnterTransitionDidFinish() {
    // A background that has a parent already means a repeated entry, which must not add or animate
    // anything again.
    if (m_bg && m_bg->getParent())
        return;
    LayerColor::onEnterTransitionDidFinish();
    if (!getParent())
        return;
    getParent()->addChild(m_bg, getZOrder());
    setZOrder(getZOrder());
    if (!m_noFade)
        darken();
    if (m_popIn) {
        setScale(kPopInScale);
        runAction(easeBackOut(scaleTo(kEntrySeconds, 1)));
    }
    appear();
}

} // namespace qel
