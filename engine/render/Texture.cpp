/*
 * Works out once, when a texture is made, what painting later asks of its pixels, and converts
 * between pixels, points and fractions of a sprite's region.
 */
#include "engine/render/Texture.h"

#include "engine/render/pixels/Filters.h"

namespace engine {

Texture::Texture(Image image, float pixelsPerPoint)
    : m_image(std::move(image)), m_pixelsPerPoint(pixelsPerPoint), m_opaque(engine::isOpaque(m_image)) {
    if (!m_opaque)
        bleedColors(m_image);
    // Asked only after the bleeding, which may have changed the colours.
    m_oneColor = engine::isOneColor(m_image);
}

RefPtr<Texture> Texture::create(Image image, float pixelsPerPoint) {
    return makeRef<Texture>(std::move(image), pixelsPerPoint);
}

Size Texture::getSize() const {
    return {static_cast<float>(m_image.getWidth()) / m_pixelsPerPoint,
            static_cast<float>(m_image.getHeight()) / m_pixelsPerPoint};
}

RefPtr<Texture> Texture::getGrey() const {
    // Made on the first call and shared by later ones.
    if (!m_grey)
        m_grey = create(greyed(m_image), m_pixelsPerPoint);
    return m_grey;
}

SpriteFrame SpriteFrame::of(RefPtr<Texture> texture) {
    // Read before the texture is moved from; a null texture gets an empty region.
    const PixelRect whole = texture ? texture->getImage().getBounds() : PixelRect{};
    return {std::move(texture), whole};
}

Vec2 SpriteFrame::texelAt(Vec2 fraction) const {
    // Fractions count y upwards, rows downwards: with region.y 10 and height 20, a fraction of
    // 0.25 gives 10 + 0.75 * 20 = 25.
    return {static_cast<float>(region.x) + fraction.x * static_cast<float>(region.width),
            static_cast<float>(region.y) + (1 - fraction.y) * static_cast<float>(region.height)};
}

Size SpriteFrame::getSize() const {
    if (!texture)
        return {};
    return {static_cast<float>(region.width) / texture->getPixelsPerPoint(),
            static_cast<float>(region.height) / texture->getPixelsPerPoint()};
}

} // namespace engine
