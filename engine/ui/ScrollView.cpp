/*
 * Shows part of a larger container and shifts that container by the offset that ScrollMotion
 * holds. Input and scrolling calls change the motion first, then moveContainer() copies the offset
 * to the container; update() repeats this each frame until the motion is at rest. Touches arrive
 * from Widget, which calls beginGesture(), then drag() once isMovedBy() agrees, and endGesture()
 * last. A flag shared by drags, wheel turns and updates limits the bounce events.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr float kAllTheWay = 100;
constexpr float kDragThreshold = 10;
constexpr float kPointsPerNotch = 90;
constexpr float kWheelGlideSeconds = 0.22f;
/// Turns of the wheel belong to one gesture until it has rested this long.
constexpr float kWheelRestSeconds = 0.4f;
constexpr std::string_view kWheelTimer = "wheel";

} // namespace

/// The inner area, which keeps its view informed.
class ScrollView::Container : public Panel {
public:
    explicit Container(ScrollView& view) : m_view(view) {}

    void removeChild(Node* child) override {
        if (!child || child->getParent() != this)
            return;
        Panel::removeChild(child);
        m_view.onContentRemoved(*child);
    }

protected:
    [[nodiscard]] Size getChildArea() const override { return m_view.getInnerArea(); }
    void onChildResized() override { m_view.layOutContent(); }

private:
    ScrollView& m_view;
};

ScrollView::ScrollView() : m_container(makeRef<Container>(*this)) {
    addInnerChild(m_container);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void ScrollView::setInnerContainerSize(Size size) {
    // The wanted size is kept unenlarged, so that a later layout starts from it again. Wanting 300
    // in a view of 400 gives an area of 400 and a range of 0; once the view shrinks to 200, the
    // area is 300 and the range 100.
    m_wantedInnerSize = size;
    const Size view = getContentSize();
    const Size inner{std::max(size.width, view.width), std::max(size.height, view.height)};
    m_motion.setRange(m_horizontal ? inner.width - view.width : inner.height - view.height);
    m_container->setContentSize(inner);
    moveContainer();
}

void ScrollView::setDirection(Direction direction) {
    m_direction = direction;
    if (direction != Direction::None)
        m_horizontal = direction == Direction::Horizontal;
    layOutContent();
}

void ScrollView::scrollToPercent(float percent, float seconds, bool slowsDown) {
    m_motion.glideTo(percent > 0 ? m_motion.getRange() * percent / kAllTheWay : 0, seconds, slowsDown);
    moveContainer();
    scheduleUpdate();
}

void ScrollView::scrollToBottom(float seconds, bool slowsDown) {
    scrollToPercent(kAllTheWay, seconds, slowsDown);
}

bool ScrollView::onWheel(const Wheel& wheel) {
    if (m_direction == Direction::None || !containsWorldPoint(wheel.location))
        return false;
    // Counts from the destination rather than the offset, so quick turns add up: two turns of -1
    // notch from 0 aim at 180, even if the first glide has barely begun.
    const float target = m_motion.getDestination() - wheel.notches * kPointsPerNotch;
    m_motion.glideTo(target, kWheelGlideSeconds, true);
    scheduleUpdate();

    // The timer's callback is empty; that it is still scheduled is what marks the same gesture.
    if (!isScheduled(kWheelTimer))
        m_bounceReported = false;
    unschedule(kWheelTimer);
    scheduleOnce(kWheelTimer, kWheelRestSeconds, [] {});
    // The destination is clamped by now, so the difference is the part of the turn that fell
    // beyond an end. A target of -40 gives -40, a bounce at the start.
    if (m_motion.isBounceEnabled())
        reportBounce(target - m_motion.getDestination());
    return true;
}

void ScrollView::update(float seconds) {
    m_motion.advance(seconds);
    moveContainer();
    // A held view is not at rest, so updates go on through a drag and keep measuring its speed.
    if (m_motion.isAtRest())
        unscheduleUpdate();
    reportBounce(m_motion.getOvershoot());
}

void ScrollView::onExit() {
    // A glide is finished at once, since its target would otherwise be lost with the jump.
    m_motion.jumpTo(m_motion.getDestination());
    moveContainer();
    Panel::onExit();
}

void ScrollView::copySpecialProperties(const Widget& original) {
    Panel::copySpecialProperties(original);
    const auto& view = static_cast<const ScrollView&>(original);
    m_motion.setBounceEnabled(view.m_motion.isBounceEnabled());
    m_scrollListener = view.m_scrollListener;
    m_wantedInnerSize = view.m_wantedInnerSize;
    m_horizontal = view.m_horizontal;
    // Comes last because it lays out with the values copied above. The axis is copied on its own,
    // as a direction of None does not tell it.
    setDirection(view.m_direction);
}

// A touch that catches the coasting view only stops it.
void ScrollView::beginGesture(Widget&, const Touch&) {
    if (m_direction == Direction::None)
        return;
    // Speed and overshoot are read before grab() clears the speed. A view that counts as dragged
    // from the start keeps Widget from tracking a press, so no click follows.
    m_dragged = m_motion.isCoastingFast();
    m_bounceReported = m_motion.getOvershoot() != 0;
    m_motion.grab();
    scheduleUpdate();
}

void ScrollView::endGesture(bool) {
    m_dragged = false;
    m_motion.release();
}

bool ScrollView::isMovedBy(const Touch& touch) const {
    const Vec2 moved = touch.location - touch.startLocation;
    const float along = std::abs(m_horizontal ? moved.x : moved.y);
    const float across = std::abs(m_horizontal ? moved.y : moved.x);
    return m_direction != Direction::None && along > kDragThreshold && along > across;
}

void ScrollView::drag(const Touch& touch) {
    const bool wasDragged = std::exchange(m_dragged, true);
    // A second pull may begin while the first still springs back.
    if (!wasDragged)
        m_bounceReported = false;
    // The first step is measured from where the finger came down, so the distance spent on
    // reaching the threshold is not lost.
    m_motion.dragBy(distanceScrolled(wasDragged ? touch.previousLocation : touch.startLocation, touch.location));
    moveContainer();
    reportBounce(m_motion.getOvershoot());
}

void ScrollView::reveal(const Widget& widget) {
    if (m_direction == Direction::None)
        return;
    // Stops the motion and puts the container in place before the widget's bounds are measured
    // against it.
    m_motion.jumpTo(m_motion.getOffset());
    moveContainer();

    const Rect bounds = getWorldTransform().inverse().boundsOf(widget.getWorldBounds());
    const Size view = getContentSize();
    const float cutAtStart = m_horizontal ? -bounds.x : bounds.maxY() - view.height;
    const float cutAtEnd = m_horizontal ? bounds.maxX() - view.width : -bounds.y;
    // The two cuts add up to the widget's length minus the view's. In a view 100 wide, a widget
    // from 80 to 130 has cuts of -80 and 30, fits, and moves by 30. One from -20 to 180 has 20 and
    // 80, does not fit, and moves by 30 to lie centred from -50 to 150.
    const bool fits = cutAtStart + cutAtEnd <= 0;
    const float distance = fits ? std::max(0.0f, cutAtEnd) - std::max(0.0f, cutAtStart) : (cutAtEnd - cutAtStart) / 2;
    m_motion.jumpTo(m_motion.getOffset() + distance);
    moveContainer();
}

float ScrollView::distanceScrolled(Vec2 from, Vec2 to) const {
    const Vec2 moved = convertToNodeSpace(to) - convertToNodeSpace(from);
    return m_horizontal ? -moved.x : moved.y;
}

void ScrollView::reportBounce(float overshoot) {
    // Zero is tested first, so that a frame without overshoot does not use up the gesture's one
    // report.
    if (overshoot == 0 || std::exchange(m_bounceReported, true))
        return;
    const Event atStart = m_horizontal ? Event::BounceLeft : Event::BounceTop;
    const Event atEnd = m_horizontal ? Event::BounceRight : Event::BounceBottom;
    if (const ScrollListener listener = m_scrollListener)
        listener(this, overshoot < 0 ? atStart : atEnd);
}

void ScrollView::moveContainer() {
    // With a view 200 high and an area of 500, the container's y runs from -300 at offset 0 to 0
    // at offset 300.
    const float top = getContentSize().height - getInnerContainerSize().height;
    const float offset = m_motion.getOffset();
    m_container->setPosition(m_horizontal ? Vec2{-offset, top} : Vec2{0, top + offset});
}

} // namespace engine::ui
