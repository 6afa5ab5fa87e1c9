/*
 * Keeps a one-line title fitted over a picture. The title's setters end in layOutTitle, which
 * brings the button's size up to date and then gives the label its room. Pressing alters no stored
 * size or position: the sinking exists only in the transform from getDrawnTransform.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr float kSinkDepth = 3;
/// How much of its longer side a pressed button loses, in points.
constexpr float kSinkShrink = 8;
constexpr uint8_t kDisabledTitleOpacity = 190;

} // namespace

Button::Button() {
    m_title->setStyle(
        {.hAlignment = TextHAlignment::Center, .vAlignment = TextVAlignment::Center, .overflow = TextOverflow::Shrink});
    addInnerChild(m_title);
    setTouchEnabled(true);
}

void Button::setTitleText(std::string text) {
    m_title->setString(std::move(text));
    layOutTitle();
}

void Button::setTitleStyle(TextStyle style) {
    m_title->setStyle(std::move(style));
    layOutTitle();
}

void Button::setTitleOffset(Vec2 offset) {
    m_titleOffset = offset;
    layOutTitle();
}

void Button::setTitlePadding(float padding) {
    m_titlePadding = padding;
    layOutTitle();
}

void Button::copySpecialProperties(const Widget& original) {
    PictureWidget::copySpecialProperties(original);
    const auto& button = static_cast<const Button&>(original);
    m_titleOffset = button.m_titleOffset;
    m_titlePadding = button.m_titlePadding;
    m_title->setStyle(button.getTitleStyle());
    // Goes last, so that the layout it causes already sees the copied style, offset and padding.
    setTitleText(button.getTitleText());
}

Size Button::fitSize(Size given) {
    // Without a picture, a free side follows the title: 80 points of text with a padding of 10
    // make a width of 100. The height gets no padding.
    if (getTexture() || (given.width > 0 && given.height > 0))
        return PictureWidget::fitSize(given);
    const Size title = Label::measure(getTitleText(), getTitleStyle().fontName, getTitleStyle().fontSize);
    return {given.width > 0 ? given.width : title.width + 2 * m_titlePadding,
            given.height > 0 ? given.height : title.height};
}

Transform Button::getDrawnTransform() const {
    if (!isPressed() || !isBright())
        return getTransform();
    const Size size = getContentSize();
    // A button of 200 by 60 is scaled by 1 - 8 / 200 = 0.96. The floor of 80 points keeps small
    // buttons from shrinking below 0.9 and an empty one from dividing by zero.
    const float scale = 1 - kSinkShrink / std::max({size.width, size.height, 10 * kSinkShrink});
    // Scaling works from the local origin, so half the lost size is added back to hold the centre
    // in place before the button drops.
    const Vec2 shift = size.center() * (1 - scale) - Vec2{0, kSinkDepth};
    return getTransform() * Transform::translation(shift) * Transform::scaling(scale, scale);
}

void Button::onSizeChanged() {
    PictureWidget::onSizeChanged();
    layOutTitle();
}

void Button::onStateChanged() {
    PictureWidget::onStateChanged();
    m_title->setOpacity(isBright() ? kOpaque : kDisabledTitleOpacity);
}

void Button::layOutTitle() {
    // Must come first, because the size may depend on the title and the room below is measured
    // from it.
    updateSize();
    const Size size = getContentSize();
    // The offset counts on both sides because the label stays centred on its shifted place. With
    // width 200, padding 10 and offset 5, the room is 170, from 20 to 190, which leaves the
    // padding free at the right.
    const float room = size.width - 2 * (m_titlePadding + std::abs(m_titleOffset.x));
    // One line's height keeps the Shrink style from wrapping.
    m_title->setDimensions({std::max(0.0f, room), lineHeightOf(getTitleStyle())});
    m_title->setPosition(size.center() + m_titleOffset);
}

} // namespace engine::ui
