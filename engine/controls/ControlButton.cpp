/*
 * Shows a label over a background and turns a touch into a callback. Both pieces are inner
 * children, centred and scaled together. The touch handlers all go through setHighlighted, so the
 * pressed look follows the finger in and out of the button, and the callback runs only when the
 * finger lifts inside.
 */
#include "engine/controls/ControlButton.h"

namespace engine {

namespace {

constexpr Size kLabelMargin{24, 12};
constexpr float kPressedScale = 0.95f;

} // namespace

ControlButton::ControlButton(RefPtr<Node> label, RefPtr<NineSlice> background, bool adjustBackground)
    : m_label(label), m_background(std::move(background)) {
    setAnchorPoint(kAnchorCenter);
    Node::setTouchEnabled(true);
    addInnerChild(m_background);
    addInnerChild(label);
    // The label decides the size when asked to or when there is no background: one of 100 by 20
    // gives a button of 148 by 44. A background without a label gives its own size even with
    // adjustBackground.
    if (label && (adjustBackground || !m_background)) {
        const Size size = label->getContentSize();
        Node::setContentSize({size.width + 2 * kLabelMargin.width, size.height + 2 * kLabelMargin.height});
    } else if (m_background) {
        Node::setContentSize(m_background->getContentSize());
    }
}

void ControlButton::setLabel(RefPtr<Node> label) {
    removeChild(std::exchange(m_label, std::move(label)));
    addInnerChild(m_label);
    // The button's size has not changed, so the layout is run by hand to centre the new piece.
    onSizeChanged();
}

void ControlButton::setBackground(RefPtr<NineSlice> background) {
    removeChild(std::exchange(m_background, std::move(background)));
    addInnerChild(m_background, -1);
    onSizeChanged();
}

bool ControlButton::onTouchBegan(const Touch& touch) {
    setHighlighted(containsWorldPoint(touch.location));
    return m_highlighted;
}

void ControlButton::onTouchMoved(const Touch& touch) {
    setHighlighted(containsWorldPoint(touch.location));
}

void ControlButton::onTouchEnded(const Touch& touch) {
    setHighlighted(false);
    // The callback is copied before the call, so that it may set another one without destroying
    // itself while it runs.
    if (const auto callback = m_callback; callback && containsWorldPoint(touch.location))
        callback();
}

void ControlButton::onTouchCancelled(const Touch&) {
    setHighlighted(false);
}

void ControlButton::onSizeChanged() {
    // The background is stretched to the button, while the label keeps its own size and is only
    // centred below.
    if (m_background)
        m_background->setContentSize(getContentSize());
    for (const auto& piece : getInnerChildren()) {
        piece->setAnchorPoint(kAnchorCenter);
        piece->setPosition(getContentSize().center());
    }
}

void ControlButton::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    for (const auto& piece : getInnerChildren())
        piece->setScale(highlighted ? kPressedScale : 1);
}

} // namespace engine
