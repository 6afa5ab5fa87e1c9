/*
 * Sizes a layer to the window once, when it is built, and fills a colour layer with white for the
 * tint to colour.
 */
#include "engine/scene/Layer.h"

#include "engine/app/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer::Layer() {
    setAnchorPoint(kAnchorCenter);
    setIgnoreAnchorForPosition(true);
    Node::setContentSize(Director::getInstance().getWinSize());
}

LayerColor::LayerColor(Color color) {
    setColor(color);
    // Passed separately because setColor ignores alpha.
    setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer) {
    renderer.fillRect(getLocalBounds(), kWhite);
}

} // namespace engine
