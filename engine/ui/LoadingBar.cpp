#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace engine::ui {

void LoadingBar::setPercent(float percent) {
    m_percent = percent > 0 ? std::min(percent, kFull) : 0;
    layOutPicture();
}

void LoadingBar::copySpecialProperties(const Widget& original) {
    m_percent = static_cast<const LoadingBar&>(original).m_percent;
    PictureWidget::copySpecialProperties(original);
}

// A sliced bar carries its round end along, once there is room for both ends.
void LoadingBar::layOutPicture() {
    const Size size = getContentSize();
    const float filled = size.width * m_percent / kFull;
    m_filledPart->setContentSize({filled, size.height});
    picture().setContentSize({picture().isSliced() ? std::max(filled, size.height) : size.width, size.height});
}

} // namespace engine::ui
