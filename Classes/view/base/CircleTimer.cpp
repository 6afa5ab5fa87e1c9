/*
 * Wraps a RadialProgress in a widget, keeps its size equal to the widget's, and remembers the
 * picture's file name for comparison and cloning.
 */
#include "Classes/view/base/CircleTimer.h"

CircleTimer::CircleTimer() {
    m_progressTimer->setAnchorPoint({});
    addInnerChild(m_progressTimer);
}

void CircleTimer::loadCircleImage(const std::string& file) {
    if (file == m_circleImage)
        return;
    m_circleImage = file;
    m_progressTimer->setTexture(file);
    setPercentage(0);
    updateSize();
    onSizeChanged();
}

engine::Size CircleTimer::fitSize(engine::Size given) {
    return ignoresContentSize() || given == engine::Size{} ? m_progressTimer->getSpriteFrame().getSize() : given;
}

void CircleTimer::copySpecialProperties(const Widget& original) {
    const auto& other = static_cast<const CircleTimer&>(original);
    // The picture comes first, because loading a new one sets the percentage back to 0.
    loadCircleImage(other.getCircleImage());
    setPercentage(other.getPercentage());
    setReverseProgress(other.m_progressTimer->isReverse());
}
