#pragma once

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "framework/core/events/WEventDispatcher.h"

namespace qel {

/// The pages have moved, under a finger or by themselves.
inline constexpr char kEventTypeScroll[] = "kEventTypeScroll";
/// A move to a page has ended.
inline constexpr char kEventTypeScrollToPage[] = "kEventTypeScrollToPage";

enum class ScrollOrientation { Horizontal, Vertical };

class PagedScrollView;

/// The node that holds a paged view's pages, and tells the view whenever it moves.
class PagedScrollContainer : public engine::Node {
public:
    explicit PagedScrollContainer(PagedScrollView& view) : m_view(view) {}

    void setPosition(engine::Vec2 position) override;

private:
    PagedScrollView& m_view;
};

/// A layer that moves its content by whole pages: a swipe of more than a third of a page turns it.
class PagedScrollView : public engine::Layer, public WEventDispatcher {
public:
    PagedScrollView();
    /// A view that has no pages, and takes no touches, until it is given its parameters.
    [[nodiscard]] static engine::RefPtr<PagedScrollView> create() { return engine::makeRef<PagedScrollView>(); }
    [[nodiscard]] static engine::RefPtr<PagedScrollView> create(ScrollOrientation orientation, int pageCount,
                                                                engine::Size pageSize, engine::Size viewSize);

    /// Starts over with an empty container. With a view size of zero the view neither clips nor limits touches.
    void setParam(ScrollOrientation orientation, int pageCount, engine::Size pageSize, engine::Size viewSize);
    /// Holds a drag between the first page and the last.
    void setBounded(bool bounded) { m_isBounded = bounded; }

    /// Pages go in here, each one page size to the right of or above the one before. Null before `setParam`.
    [[nodiscard]] PagedScrollContainer* getContainer() const { return m_container; }
    [[nodiscard]] int getCurPage() const { return m_curPage; }
    /// A page out of range stands for the nearest one.
    void moveToPage(int page, bool animated);

    virtual void onScroll() { dispatchEvent(kEventTypeScroll); }
    virtual void onScrollEnd() { dispatchEvent(kEventTypeScrollToPage); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    [[nodiscard]] float getPageExtent() const { return along({m_pageSize.width, m_pageSize.height}); }
    [[nodiscard]] float offsetOf(int page) const { return -static_cast<float>(page) * getPageExtent(); }
    [[nodiscard]] float along(engine::Vec2 point) const;
    [[nodiscard]] engine::Vec2 onAxis(float offset) const;

    /// Null when the view does not clip.
    engine::RefPtr<engine::ClippingNode> m_clipper;
    engine::RefPtr<PagedScrollContainer> m_container;
    ScrollOrientation m_orientation = ScrollOrientation::Horizontal;
    engine::Size m_pageSize;
    int m_curPage = 0;
    int m_maxPage = 0;
    bool m_isBounded = false;
    float m_touchStart = 0;
};

} // namespace qel
