/*
 * Shows one SpriteFrame as a node. Every way of setting a picture ends in setSpriteFrame, which
 * also resizes the node. When drawn, the sprite settles visibility, flipping and greying first and
 * then calls drawPicture, the one step that a subclass replaces.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(kAnchorCenter);
}

RefPtr<Sprite> Sprite::create(const std::string& file) {
    return create(TextureCache::getInstance().addImage(file));
}

RefPtr<Sprite> Sprite::create(RefPtr<Texture> texture) {
    if (!texture)
        return nullptr;
    auto sprite = create();
    sprite->setTexture(std::move(texture));
    return sprite;
}

void Sprite::setTexture(const std::string& file) {
    setTexture(file.empty() ? nullptr : TextureCache::getInstance().addImage(file));
}

void Sprite::setTexture(RefPtr<Texture> texture) {
    setSpriteFrame(SpriteFrame::of(std::move(texture)));
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
    m_frame = std::move(frame);
    // Marked separately because the new picture may have the same size as the old one.
    markChanged();
    setContentSize(m_frame.getSize());
}

void Sprite::draw(Renderer& renderer) {
    if (!m_frame.texture || !renderer.isInSight(getLocalBounds()))
        return;
    const Renderer::Scope scope(renderer);
    // Mirrors x to width - x, so the picture stays inside its bounds: at width 100, x = 30 lands
    // on 70. The scope above confines this to the sprite's own drawing.
    if (m_flippedX)
        renderer.transform({{-1, 0}, {0, 1}, {getContentSize().width, 0}});
    if (m_flippedY)
        renderer.transform({{1, 0}, {0, -1}, {0, getContentSize().height}});
    drawPicture(renderer, m_grey ? SpriteFrame{m_frame.texture->getGrey(), m_frame.region} : m_frame);
}

void Sprite::drawPicture(Renderer& renderer, const SpriteFrame& frame) {
    renderer.drawFrame(frame, getLocalBounds(), m_blendMode);
}

} // namespace engine
