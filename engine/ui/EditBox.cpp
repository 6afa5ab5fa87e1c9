/*
 * Lays a picture under a text field, keeps it at the field's size and tells the delegate, if there
 * is one, when editing ends.
 */
#include "engine/ui/EditBox.h"

namespace engine::ui {

EditBox::EditBox(Size size, RefPtr<NineSlice> background) : m_background(std::move(background)) {
    m_background->setAnchorPoint({});
    addInnerChild(m_background, -1);
    // Comes after the background is set up, since onSizeChanged resizes it.
    setContentSize(size);
}

RefPtr<EditBox> EditBox::create(Size size, RefPtr<NineSlice> background) {
    return background ? makeRef<EditBox>(size, std::move(background)) : nullptr;
}

// The clone gets a background node of its own with the same frame and insets, and starts without a
// delegate.
RefPtr<Widget> EditBox::createCloneInstance() const {
    auto background = NineSlice::create();
    background->setSpriteFrame(m_background->getSpriteFrame());
    background->setCapInsets(m_background->getCapInsets());
    return create(getContentSize(), background);
}

void EditBox::onSizeChanged() {
    TextField::onSizeChanged();
    m_background->setContentSize(getContentSize());
}

void EditBox::onEditingEnded() {
    if (m_delegate)
        m_delegate->editBoxReturn(this);
}

float EditBox::getPadding() const {
    constexpr float kPadding = 18;
    return kPadding;
}

} // namespace engine::ui
