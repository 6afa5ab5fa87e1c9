/*
 * Derives a widget's size and its picture's slicing from the sprite frame and the borders. A new
 * frame or new borders lead to updatePicture, which sets the cap insets, then the widget's size,
 * then the picture's layout. Borders are stored as edge widths, so the middle is worked out afresh
 * for a frame of another size.
 */
#include "engine/ui/PictureWidget.h"

#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine::ui {

PictureWidget::PictureWidget(const RefPtr<Node>& holder) {
    m_picture->setAnchorPoint({});
    m_picture->setSliced(false);
    addInnerChild(holder ? holder.get() : m_picture.get());
    if (holder)
        holder->addInnerChild(m_picture);
}

void PictureWidget::loadTexture(const std::string& file) {
    setSpriteFrame(SpriteFrame::of(TextureCache::getInstance().addImage(file)));
    // Set after the frame, because setSpriteFrame clears the name.
    m_file = file;
}

void PictureWidget::setSpriteFrame(SpriteFrame frame) {
    m_file.clear();
    m_picture->setSpriteFrame(std::move(frame));
    updatePicture();
}

void PictureWidget::setBorders(Borders borders) {
    m_borders = borders;
    updatePicture();
}

void PictureWidget::setCapInsets(Rect capInsets) {
    const Size size = m_picture->getSpriteFrame().getSize();
    // An empty rectangle stands for the middle third: a picture of 90 by 30 gets borders of 30 at
    // the sides and 10 above and below.
    if (capInsets.size() == Size{})
        capInsets = {size.width / 3, size.height / 3, size.width / 3, size.height / 3};
    setBorders({capInsets.x, capInsets.y, size.width - capInsets.maxX(), size.height - capInsets.maxY()});
}

void PictureWidget::setPictureColor(Color color) {
    m_picture->setColor(color);
    m_picture->setOpacity(color.a);
}

void PictureWidget::copySpecialProperties(const Widget& original) {
    const auto& other = static_cast<const PictureWidget&>(original);
    const NineSlice& source = *other.m_picture;
    // Needed before the frame is set, since setSpriteFrame applies the borders.
    m_borders = other.m_borders;
    setSpriteFrame(source.getSpriteFrame());
    m_file = other.m_file;
    // Joins colour and opacity again, as setPictureColor takes both from one value.
    setPictureColor(source.getColor().withAlpha(source.getOpacity()));
    setFlippedX(source.isFlippedX());
    setFlippedY(source.isFlippedY());
}

Size PictureWidget::fitSize(Size given) {
    if (!getTexture())
        return given;
    const Size own = m_picture->getSpriteFrame().getSize();
    // A sliced picture can stretch freely, so each free side takes the picture's own length
    // without regard to the other.
    if (m_borders)
        return {given.width > 0 ? given.width : own.width, given.height > 0 ? given.height : own.height};
    if (ignoresContentSize() || given == Size{})
        return own;
    // Unsliced, one given side scales the other in proportion: a picture of 100 by 50 given a
    // height of 100 becomes 200 wide.
    if (given.width == 0)
        return own * (given.height / own.height);
    return given.height == 0 ? own * (given.width / own.width) : given;
}

void PictureWidget::updatePicture() {
    // Without borders the slicing is left as it was.
    if (m_borders) {
        const Size size = m_picture->getSpriteFrame().getSize();
        const auto [left, top, right, bottom] = *m_borders;
        m_picture->setSliced(true);
        // Borders wider than the picture leave a middle of 0: edges of 8 and 8 on a width of 10
        // would otherwise give -6.
        m_picture->setCapInsets(
            {left, top, std::max(0.0f, size.width - left - right), std::max(0.0f, size.height - top - bottom)});
    }
    updateSize();
    layOutPicture();
}

} // namespace engine::ui
