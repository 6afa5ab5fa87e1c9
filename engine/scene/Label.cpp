/*
 * Lays text out as soon as its string, style or area changes, but turns it into a texture only
 * when it is drawn in sight. The setters end in layOut, which refreshes the layout and size and
 * drops the texture; draw then makes a new one from the stored layout. Setters of single style
 * fields edit a copy and pass it to setStyle, so an equal style costs no new layout.
 */
#include "engine/scene/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/TextRasterizer.h"

namespace engine {

Label::Label() {
    setAnchorPoint(kAnchorCenter);
}

RefPtr<Label> Label::create(std::string text, std::string fontName, float fontSize) {
    auto label = create();
    // Set while the text is still empty, so the real string is laid out once, in its final font.
    label->setStyle({.fontName = std::move(fontName), .fontSize = fontSize});
    label->setString(std::move(text));
    return label;
}

Size Label::measure(std::string_view text, std::string fontName, float fontSize, float maxWidth) {
    return layOutText(text, {.fontName = std::move(fontName), .fontSize = fontSize}, {maxWidth, 0}).size;
}

void Label::setString(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    layOut();
}

void Label::setDimensions(Size dimensions) {
    if (dimensions == m_dimensions)
        return;
    m_dimensions = dimensions;
    layOut();
}

void Label::setStyle(TextStyle style) {
    if (style == m_style)
        return;
    m_style = std::move(style);
    layOut();
}

void Label::setFontName(std::string name) {
    TextStyle style = m_style;
    style.fontName = std::move(name);
    setStyle(std::move(style));
}

void Label::setFontSize(float size) {
    TextStyle style = m_style;
    style.fontSize = size;
    setStyle(std::move(style));
}

void Label::setTextColor(Color color) {
    TextStyle style = m_style;
    style.color = color;
    setStyle(std::move(style));
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    TextStyle style = m_style;
    style.hAlignment = horizontal;
    style.vAlignment = vertical;
    setStyle(std::move(style));
}

void Label::layOut() {
    m_layout = layOutText(m_text, m_style, m_dimensions);
    m_texture = nullptr;
    // Needed here because setContentSize marks nothing when the size stays the same, as after a
    // change of colour.
    markChanged();
    setContentSize({m_dimensions.width > 0 ? m_dimensions.width : m_layout.size.width,
                    m_dimensions.height > 0 ? m_dimensions.height : m_layout.size.height});
}

Vec2 Label::getTextTopLeft() const {
    const Size area = getContentSize();
    // With a share of 0.5, a text of 120 by 30 in an area of 200 by 100 starts at x 40, and its
    // top edge is at y 65, as y points up.
    return {(area.width - m_layout.size.width) * leadingShare(m_style.hAlignment),
            area.height - (area.height - m_layout.size.height) * leadingShare(m_style.vAlignment)};
}

void Label::draw(Renderer& renderer) {
    const Vec2 topLeft = getTextTopLeft();
    const Size size = m_layout.size;
    if (size.width <= 0 || !renderer.isInSight({topLeft.x, topLeft.y - size.height, size.width, size.height}))
        return;
    const float density = renderer.getPixelsPerPoint();
    if (!m_texture || m_texture->getPixelsPerPoint() != density)
        m_texture = Texture::create(rasterizeText(m_layout, m_style, density), density);

    // The margin around the text in the picture is in pixels; in points, it shifts the picture
    // left and up so that the text itself lands on topLeft.
    const float margin = static_cast<float>(textMargin(m_style, density)) / density;
    const Size picture = m_texture->getSize();
    renderer.drawFrame(SpriteFrame::of(m_texture),
                       {topLeft.x - margin, topLeft.y + margin - picture.height, picture.width, picture.height});
}

} // namespace engine
