/*
 * Lets a thumb be dragged along a track and turns its position into a step number. The thumb
 * handles each touch as a menu first and then hands it to the slider, which adds the finger's
 * travel to the thumb's position and checks whether the step has changed. While dragged, the thumb
 * moves freely; on release it snaps to the current step. init has to succeed before the rest is
 * used, since the geometry depends on the thumb and the step count.
 */
#include "framework/widgets/controls/StepSlider.h"

#include "engine/scene/Sprite.h"

#include <algorithm>

namespace qel {

using namespace engine;

namespace {

// More than half a step, so that a thumb between two steps does not flicker from one to the other.
constexpr float kStepThreshold = 2.0f / 3;

} // namespace

StepSliderThumbBtn::StepSliderThumbBtn(const RefPtr<MenuItem>& item, StepSlider& slider)
    : Menu({item}), m_slider(slider) {
    // The slider takes half of this size to keep the thumb within the ends of the track.
    Node::setContentSize(item->getContentSize());
}

RefPtr<StepSliderThumbBtn> StepSliderThumbBtn::create(const RefPtr<MenuItem>& item, StepSlider& slider) {
    return item ? makeRef<StepSliderThumbBtn>(item, slider) : nullptr;
}

bool StepSliderThumbBtn::onTouchBegan(const Touch& touch) {
    if (!Menu::onTouchBegan(touch))
        return false;
    // Reached only when the menu accepts the touch. It records the starting point from which the
    // first move is measured.
    m_slider.thumbTouchBegan(touch);
    return true;
}

void StepSliderThumbBtn::onTouchMoved(const Touch& touch) {
    Menu::onTouchMoved(touch);
    m_slider.thumbTouchMoved(touch);
}

void StepSliderThumbBtn::onTouchEnded(const Touch& touch) {
    Menu::onTouchEnded(touch);
    m_slider.thumbTouchEnded(touch);
}

void StepSliderThumbBtn::onTouchCancelled(const Touch& touch) {
    Menu::onTouchCancelled(touch);
    // A cancelled touch settles like an ended one: the step reached is kept, not rolled back.
    m_slider.thumbTouchEnded(touch);
}

RefPtr<StepSlider> StepSlider::create(StepSliderOrientation orientation, int steps, const std::string& trackImage,
                                      const std::string& thumbNormalImage, const std::string& thumbSelectedImage) {
    return create(orientation, steps, Sprite::create(trackImage), thumbNormalImage, thumbSelectedImage);
}

RefPtr<StepSlider> StepSlider::create(StepSliderOrientation orientation, int steps, RefPtr<Node> track,
                                      const std::string& thumbNormalImage, const std::string& thumbSelectedImage) {
    auto slider = makeRef<StepSlider>();
    const auto thumbItem = MenuItem::create(thumbNormalImage, thumbSelectedImage);
    return slider->init(orientation, steps, std::move(track), thumbItem) ? slider : nullptr;
}

bool StepSlider::init(StepSliderOrientation orientation, int steps, RefPtr<Node> track,
                      const RefPtr<MenuItem>& thumbItem) {
    // Two steps are the least that work, because the step length is divided by the step count
    // minus one.
    if (steps < 2 || !track || !thumbItem)
        return false;
    m_orientation = orientation;
    m_stepCount = steps;
    m_thumb = StepSliderThumbBtn::create(thumbItem, *this);
    setContentSize(track->getContentSize());
    // Reads the step count, the orientation, the thumb and the content size, so all four must be
    // set above.
    setThumbPosOffset(0, 0);

    track->setAnchorPoint({});
    track->setPosition({});
    addChild(std::move(track));
    addChild(m_thumb);
    m_thumb->setPosition(getCurStepPos());
    return true;
}

void StepSlider::setThumbPosOffset(float startOffset, float endOffset) {
    const float halfThumb = along(m_thumb->getContentSize().center());
    m_minPos = halfThumb + startOffset;
    // With a track of 200, a thumb of 20, no offsets and five steps, the range is 10 to 190 and a
    // step is 45. If the offsets leave no room, the maximum falls back to the minimum and the step
    // length is zero, so the thumb cannot travel.
    m_maxPos = std::max(along({getContentSize().width, getContentSize().height}) - endOffset - halfThumb, m_minPos);
    m_stepLength = (m_maxPos - m_minPos) / static_cast<float>(m_stepCount - 1);
}

Vec2 StepSlider::getCurStepPos() const {
    return pointAt(m_minPos + m_stepLength * static_cast<float>(m_curStep));
}

void StepSlider::thumbTouchBegan(const Touch& touch) {
    m_lastTouchPos = along(convertToNodeSpace(touch.location));
}

void StepSlider::thumbTouchMoved(const Touch& touch) {
    const float position = follow(touch);
    // The thumb is placed before the step is checked, so a listener to the change finds it under
    // the finger, not yet snapped.
    m_thumb->setPosition(pointAt(position));
    stepTowards(position);
}

void StepSlider::thumbTouchEnded(const Touch& touch) {
    stepTowards(follow(touch));
    m_thumb->setPosition(getCurStepPos());
}

void StepSlider::onStepChanged() {
    dispatchEvent(kEventTypeStepSliderChanged);
}

float StepSlider::along(Vec2 point) const {
    return m_orientation == StepSliderOrientation::Horizontal ? point.x : point.y;
}

Vec2 StepSlider::pointAt(float position) const {
    const Vec2 middle = getContentSize().center();
    return m_orientation == StepSliderOrientation::Horizontal ? Vec2{position, middle.y} : Vec2{middle.x, position};
}

float StepSlider::follow(const Touch& touch) {
    const float touchPos = along(convertToNodeSpace(touch.location));
    // Measuring from the previous touch keeps the thumb from jumping when it is pressed off
    // centre. The call also updates that previous point, so it must run once per touch event; a
    // second call would see no travel.
    const float travel = touchPos - std::exchange(m_lastTouchPos, touchPos);
    return std::clamp(along(m_thumb->getPosition()) + travel, m_minPos, m_maxPos);
}

void StepSlider::stepTowards(float position) {
    const float distance = position - along(getCurStepPos());
    if (std::abs(distance) <= kStepThreshold * m_stepLength)
        return;
    // One call moves by one step at most. With steps of 45 from position 10, step 1 is at 55 and
    // the threshold is 30, so position 86 leads to step 2, at 100. Going back then needs a
    // position below 70.
    m_curStep += distance > 0 ? 1 : -1;
    onStepChanged();
}

} // namespace qel
