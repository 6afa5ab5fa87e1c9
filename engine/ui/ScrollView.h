#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/ScrollMotion.h"

namespace engine::ui {

/// A window onto an inner area that is moved by dragging and by the wheel. Children are added to that area.
class ScrollView : public Panel {
public:
    /// None locks the view against the player; code can still scroll it.
    enum class Direction { None, Vertical, Horizontal };
    enum class Event { BounceTop = 5, BounceBottom, BounceLeft, BounceRight };
    using ScrollListener = std::function<void(ScrollView* sender, Event event)>;

    ScrollView();
    [[nodiscard]] static RefPtr<ScrollView> create() { return makeRef<ScrollView>(); }

    using Node::addChild;
    void addChild(RefPtr<Node> child) override { m_container->addChild(std::move(child)); }
    void removeChild(Node* child) override { m_container->removeChild(child); }
    [[nodiscard]] std::vector<Widget*> getChildWidgets() const override { return m_container->getChildWidgets(); }

    [[nodiscard]] Widget& getInnerContainer() const { return *m_container; }
    [[nodiscard]] Size getInnerContainerSize() const { return m_container->getContentSize(); }
    /// The area is never smaller than the view. The distance scrolled from its top or left stays the same.
    void setInnerContainerSize(Size size);

    void setDirection(Direction direction);
    /// Lets the area be pulled beyond its ends, even when it is no larger than the view.
    void setBounceEnabled(bool bounces) { m_motion.setBounceEnabled(bounces); }
    /// Hears of a bounce once in a gesture.
    void setScrollListener(ScrollListener listener) { m_scrollListener = std::move(listener); }

    /// In points from the top or the left.
    [[nodiscard]] float getScrollOffset() const { return m_motion.getOffset(); }
    /// 0 percent is the top or the left.
    void jumpToPercent(float percent) { scrollToPercent(percent, 0, false); }
    void scrollToPercent(float percent, float seconds, bool slowsDown);
    void scrollToBottom(float seconds, bool slowsDown);

    bool onWheel(const Wheel& wheel) override;
    void update(float seconds) override;
    void onExit() override;
    [[nodiscard]] std::string getDescription() const override { return "ScrollView"; }

protected:
    [[nodiscard]] RefPtr<Widget> createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& original) override;
    void onSizeChanged() override { layOutContent(); }

    [[nodiscard]] bool isHorizontal() const { return m_horizontal; }
    /// Runs when the view, its direction or the size of a child has changed.
    virtual void layOutContent() { setInnerContainerSize(m_wantedInnerSize); }
    /// The size that the placements in the inner area refer to.
    [[nodiscard]] virtual Size getInnerArea() const { return getInnerContainerSize(); }
    virtual void onContentRemoved(Node& /*child*/) {}

    /// A finger has come down on the view itself or on a widget in it.
    virtual void beginGesture(Widget& touched, const Touch& touch);
    virtual void endGesture(bool isClick);

private:
    friend class Widget;
    class Container;

    [[nodiscard]] bool isDragged() const { return m_dragged; }
    /// Whether the finger has gone far enough along the axis to start scrolling.
    [[nodiscard]] bool isMovedBy(const Touch& touch) const;
    void drag(const Touch& touch);
    void reveal(const Widget& widget);

    [[nodiscard]] float distanceScrolled(Vec2 from, Vec2 to) const;
    void reportBounce(float overshoot);
    void moveContainer();

    RefPtr<Widget> m_container;
    ScrollMotion m_motion;
    ScrollListener m_scrollListener;
    Size m_wantedInnerSize;
    Direction m_direction = Direction::Vertical;
    bool m_horizontal = false;
    bool m_dragged = false;
    bool m_bounceReported = false;
};

} // namespace engine::ui
