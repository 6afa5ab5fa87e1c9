/*
 * Gives nodes a size and position worked out from a placement, and turns touches into presses,
 * clicks and scrolling. In layout, place() works out the wanted size, updateSize() lets fitSize()
 * adjust it, and a change travels to the children through place() and to the parent through
 * onChildResized(). Values set by code are marked as overrides, which the placement then leaves
 * alone. In touch handling, onTouchBegan() collects the scroll views around the widget,
 * onTouchMoved() decides between press and drag, and finishTouch() ends both.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Runs from the innermost view outwards, the given node included. The references keep the views
// alive while listeners run during a gesture.
std::vector<RefPtr<ScrollView>> scrollViewsFrom(Node* innermost) {
    std::vector<RefPtr<ScrollView>> views;
    for (Node* node = innermost; node; node = node->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(node))
            views.emplace_back(view);
    }
    return views;
}

} // namespace

Widget::Widget() {
    setAnchorPoint(kAnchorCenter);
    setCascadeColor(true);
    setCascadeOpacity(true);
}

Widget::~Widget() = default;

void Widget::addChild(RefPtr<Node> child) {
    // The parent has to be set first, because place() does nothing without one.
    Node::addChild(child);
    if (auto* widget = dynamic_cast<Widget*>(child.get()))
        widget->place();
}

std::vector<Widget*> Widget::getChildWidgets() const {
    std::vector<Widget*> widgets;
    for (Node* child : getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child))
            widgets.push_back(widget);
    }
    return widgets;
}

Widget* Widget::findByPath(std::string_view path) const {
    Widget* found = nullptr;
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // The last name has no slash behind it, hence the minimum. Empty names are skipped, so
        // "/a//b" finds the same as "a/b"; an empty path finds nothing.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name.empty())
            continue;
        const auto children = (found ? found : this)->getChildWidgets();
        const auto child = std::ranges::find(children, name, &Widget::getName);
        if (child == children.end())
            return nullptr;
        found = *child;
    }
    return found;
}

// Searches depth first, this widget included, and returns the first match.
Widget* Widget::findByTag(int tag) {
    if (getTag() == tag)
        return this;
    for (Widget* child : getChildWidgets()) {
        if (Widget* found = child->findByTag(tag))
            return found;
    }
    return nullptr;
}

void Widget::logMissing(std::string_view path) const {
    log("error:Widget::find, missing widget, path={}, in={}", path, m_layoutFile.empty() ? getName() : m_layoutFile);
}

RefPtr<Widget> Widget::clone() const {
    RefPtr<Widget> copy = createCloneInstance();
    copy->setName(getName());
    copy->setTag(getTag());
    copy->setZOrder(getZOrder());
    copy->setAnchorPoint(getAnchorPoint());
    copy->setScale(getScaleX(), getScaleY());
    copy->setRotation(getRotation());
    copy->setVisible(isVisible());
    copy->setColor(getColor());
    copy->setOpacity(getOpacity());
    copy->setTouchEnabled(isTouchEnabled());
    copy->setSwallowsTouches(swallowsTouches());
    copy->m_clickListener = m_clickListener;
    copy->m_touchListener = m_touchListener;
    // Size, position and placement are written past the widget's own setters, which would mark
    // overrides or clear them. The special properties come before updateSize(), since fitSize()
    // may depend on them, and the children come last, to be placed in an area of the final size.
    copy->m_givenSize = m_givenSize;
    copy->m_ignoreContentSize = m_ignoreContentSize;
    copy->copySpecialProperties(*this);
    copy->updateSize();
    copy->setBright(m_bright);
    copy->Node::setPosition(getPosition());
    copy->m_placement = m_placement;
    copy->m_horizontalOverrides = m_horizontalOverrides;
    copy->m_verticalOverrides = m_verticalOverrides;
    for (const Widget* child : getChildWidgets())
        copy->addChild(child->clone());
    return copy;
}

void Widget::setPlacement(const Placement& placement) {
    m_placement = placement;
    m_horizontalOverrides = m_verticalOverrides = {};
    place();
}

void Widget::setPosition(Vec2 position) {
    // Compared before the move, and each axis by itself: a call that changes x alone leaves y to
    // the placement. Setting the current value marks nothing, unlike setWidth() and setHeight().
    m_horizontalOverrides.position |= position.x != getPosition().x;
    m_verticalOverrides.position |= position.y != getPosition().y;
    Node::setPosition(position);
}

void Widget::setContentSize(Size size) {
    m_horizontalOverrides.extent |= size.width != getContentSize().width;
    m_verticalOverrides.extent |= size.height != getContentSize().height;
    m_givenSize = size;
    updateSize();
}

void Widget::setWidth(float width) {
    m_horizontalOverrides.extent = true;
    m_givenSize.width = width;
    updateSize();
}

void Widget::setHeight(float height) {
    m_verticalOverrides.extent = true;
    m_givenSize.height = height;
    updateSize();
}

void Widget::setIgnoreContentSize(bool ignore) {
    m_ignoreContentSize = ignore;
    updateSize();
}

void Widget::doLayout() {
    place();
    for (Widget* child : getChildWidgets())
        child->doLayout();
}

Size Widget::getParentArea() const {
    const auto* parent = dynamic_cast<const Widget*>(getParent());
    return parent ? parent->getChildArea() : getParent()->getContentSize();
}

void Widget::place() {
    if (!getParent())
        return;
    const Size area = getParentArea();
    Size size = m_givenSize;
    if (!m_horizontalOverrides.extent)
        size.width = m_placement.horizontal.extentWithin(area.width).value_or(size.width);
    if (!m_verticalOverrides.extent)
        size.height = m_placement.vertical.extentWithin(area.height).value_or(size.height);
    // The wanted size is stored even where fitSize() will choose another.
    if (std::exchange(m_givenSize, size) != size)
        updateSize();
    // Needed even when the size is unchanged, as the parent's area may have changed.
    updatePosition();
}

void Widget::updatePosition() {
    if (!getParent())
        return;
    const Size area = getParentArea();
    const Size size = getContentSize();
    const Vec2 anchor = getAnchorPoint();
    Vec2 position = getPosition();
    if (!m_horizontalOverrides.position)
        position.x = m_placement.horizontal.positionWithin(area.width, size.width, anchor.x).value_or(position.x);
    if (!m_verticalOverrides.position)
        position.y = m_placement.vertical.positionWithin(area.height, size.height, anchor.y).value_or(position.y);
    Node::setPosition(position);
}

void Widget::prepareForList() {
    // Marked as overrides so that a later place() does not pull the widget out of its slot.
    m_horizontalOverrides.position = m_verticalOverrides.position = true;
    m_slot = getPosition();
}

void Widget::moveToSlot(Vec2 slot) {
    // Keeps the distance that the widget has from its slot. One standing at (5, 100) for the slot
    // (0, 100) goes to (5, 60) for the slot (0, 60).
    Node::setPosition(slot + (getPosition() - std::exchange(m_slot, slot)));
}

void Widget::updateSize() {
    const Size size = fitSize(m_givenSize);
    // Stopping here when nothing changed also ends the calls that go back and forth between parent
    // and children.
    if (size == getContentSize())
        return;
    Node::setContentSize(size);
    updatePosition();
    for (Widget* child : getChildWidgets())
        child->place();
    if (auto* parent = dynamic_cast<Widget*>(getParent()))
        parent->onChildResized();
}

void Widget::setBright(bool bright) {
    if (std::exchange(m_bright, bright) == bright)
        return;
    markChanged();
    onStateChanged();
}

void Widget::setEnabled(bool enabled) {
    setBright(enabled);
    setTouchEnabled(enabled);
}

void Widget::setClickListener(ClickListener listener) {
    m_clickListener = std::move(listener);
    // A listener makes the widget touchable, but not one that setEnabled(false) has dimmed.
    setTouchEnabled(isTouchEnabled() || m_bright);
}

void Widget::setTouchListener(TouchListener listener) {
    m_touchListener = std::move(listener);
    setTouchEnabled(isTouchEnabled() || m_bright);
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location))
        return false;
    InputDispatcher& input = InputDispatcher::getInstance();
    // A touch on anything but the focused field takes its focus away. For a widget that takes no
    // text the cast gives null, which matches when nothing has the focus.
    if (input.getFocus() != dynamic_cast<TextInputTarget*>(this))
        input.setFocus(nullptr);

    m_touch = touch;
    m_tracking = true;
    m_scrollViews = scrollViewsFrom(this);
    // Each view hears of the touch, even after one of them has ruled out a press. The touch is
    // still accepted then, so that the finger can go on scrolling.
    for (ScrollView* view : m_scrollViews) {
        view->beginGesture(*this, touch);
        m_tracking = m_tracking && !view->isDragged();
    }
    if (m_tracking) {
        setPressed(true);
        report(TouchPhase::Began);
    }
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    m_touch = touch;
    // A copy, because a listener called below may end the touch and empty the member.
    const auto views = m_scrollViews;
    // A view that is already dragged keeps the gesture. Otherwise the innermost one whose axis
    // fits the movement takes it, so a horizontal view inside a vertical one leaves it the
    // vertical pulls.
    auto dragged = std::ranges::find_if(views, [](const auto& view) { return view->isDragged(); });
    if (dragged == views.end())
        dragged = std::ranges::find_if(views, [&](const auto& view) { return view->isMovedBy(touch); });

    if (dragged != views.end()) {
        // Once a view scrolls, the press is over for good: the cancellation is reported once, and
        // with the press gone the release is no click.
        setPressed(false);
        if (std::exchange(m_tracking, false))
            report(TouchPhase::Cancelled);
        (*dragged)->drag(touch);
    } else if (m_tracking) {
        setPressed(containsWorldPoint(touch.location));
        report(TouchPhase::Moved);
    }
}

void Widget::onTouchEnded(const Touch& touch) {
    finishTouch(touch, true);
}

void Widget::onTouchCancelled(const Touch& touch) {
    finishTouch(touch, false);
}

void Widget::onExit() {
    // Ends a touch in progress, so that no view stays held by it.
    finishTouch(m_touch, false);
    Node::onExit();
}

void Widget::finishTouch(const Touch& touch, bool released) {
    m_touch = touch;
    // Press, tracking and views are taken over and cleared before listeners run, so that one which
    // removes the widget and thereby reaches onExit() finds no touch left to end. The press is
    // read before it is cleared; it is false if the finger has left the widget.
    const bool wasTracking = std::exchange(m_tracking, false);
    const bool isClick = released && m_pressed && isTouchEnabled() && isRunning() && isShown();
    setPressed(false);
    for (ScrollView* view : std::exchange(m_scrollViews, {}))
        view->endGesture(isClick);
    if (wasTracking)
        report(isClick ? TouchPhase::Ended : TouchPhase::Cancelled);
    if (!isClick)
        return;
    onClicked();
    // A listener may replace itself, so it is a copy that runs.
    if (const ClickListener listener = m_clickListener)
        listener(this);
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(m_pressed, pressed) == pressed)
        return;
    markChanged();
    onStateChanged();
}

void Widget::report(TouchPhase phase) {
    if (const TouchListener listener = m_touchListener)
        listener(this, phase);
}

void Widget::scrollIntoView() {
    // Starts at the parent, so a scroll view does not try to reveal itself in itself. Going
    // outwards, each view measures the widget after the inner ones have moved it.
    for (ScrollView* view : scrollViewsFrom(getParent()))
        view->reveal(*this);
}

} // namespace engine::ui
