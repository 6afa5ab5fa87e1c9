/*
 * Wraps a label in a widget whose size can follow the letters. Setters that affect the
 * measurements pass the value to the label and then call updateSize(), which comes back through
 * fitSize() to lay out the label and learn its size.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

Text::Text() {
    m_label->setAnchorPoint({});
    m_label->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    addInnerChild(m_label);
}

RefPtr<Text> Text::create(std::string text, std::string fontName, float fontSize) {
    auto widget = create();
    widget->setFontName(std::move(fontName));
    widget->setFontSize(fontSize);
    widget->setString(std::move(text));
    return widget;
}

void Text::setString(std::string text) {
    m_label->setString(std::move(text));
    updateSize();
}

void Text::setStyle(TextStyle style) {
    m_label->setStyle(std::move(style));
    updateSize();
}

void Text::setFontName(std::string name) {
    m_label->setFontName(std::move(name));
    updateSize();
}

void Text::setFontSize(float size) {
    m_label->setFontSize(size);
    updateSize();
}

void Text::copySpecialProperties(const Widget& original) {
    const auto& text = static_cast<const Text&>(original);
    setStyle(text.getStyle());
    setString(text.getString());
}

Size Text::fitSize(Size given) {
    Size area = ignoresContentSize() ? Size{} : given;
    // A zero side is left for the letters to decide. Without wrapping, a given width such as 200 x
    // 0 becomes one line high, so shrinking or an ellipsis has a bounded area to work in.
    if (getStyle().overflow != TextOverflow::Wrap && area.width > 0 && area.height == 0)
        area.height = lineHeightOf(getStyle());
    if (area != m_label->getDimensions())
        m_label->setDimensions(area);
    return m_label->getContentSize();
}

float lineHeightOf(const TextStyle& style) {
    return Label::measure("x", style.fontName, style.fontSize).height;
}

} // namespace engine::ui
