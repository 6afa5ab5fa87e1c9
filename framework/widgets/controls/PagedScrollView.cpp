/*
 * Slides a container of pages along one axis and brings it to rest on a whole page. The
 * container's position holds the scroll offset, while the page number changes in setParam and
 * moveToPage alone. A touch records its start, then places the container relative to the current
 * page, and on release becomes a page number that moveToPage animates to. Offsets run negative:
 * page 2 of pages 100 wide lies at -200.
 */
#include "framework/widgets/controls/PagedScrollView.h"

#include "engine/actions/Actions.h"

#include <algorithm>

namespace qel {

using namespace engine;

namespace {

constexpr float kPageMoveSeconds = 0.3f;
constexpr float kTurningShare = 1.0f / 3;

} // namespace

void PagedScrollContainer::setPosition(Vec2 position) {
    Node::setPosition(position);
    m_view.onScroll();
}

PagedScrollView::PagedScrollView() {
    setTouchEnabled(true);
    setIgnoreAnchorForPosition(false);
    setAnchorPoint({});
}

RefPtr<PagedScrollView> PagedScrollView::create(ScrollOrientation orientation, int pageCount, Size pageSize,
                                                Size viewSize) {
    auto view = create();
    view->setParam(orientation, pageCount, pageSize, viewSize);
    return view;
}

void PagedScrollView::setParam(ScrollOrientation orientation, int pageCount, Size pageSize, Size viewSize) {
    m_orientation = orientation;
    m_curPage = 0;
    // A count of zero or less is treated as one page, which keeps the range 0 to m_maxPage valid
    // for the clamps.
    m_maxPage = std::max(pageCount, 1) - 1;
    m_pageSize = pageSize;

    removeChild(m_clipper);
    removeChild(m_container);
    m_container = makeRef<PagedScrollContainer>(*this);
    m_clipper = viewSize == Size{} ? nullptr : ClippingNode::create(viewSize);
    addChild(m_clipper);
    if (m_clipper)
        m_clipper->addChild(m_container);
    else
        addChild(m_container);
}

void PagedScrollView::moveToPage(int page, bool animated) {
    if (!m_container)
        return;
    m_curPage = std::clamp(page, 0, m_maxPage);
    const Vec2 target = onAxis(offsetOf(m_curPage));
    // Stopping the old move first also drops its pending onScrollEnd, so an interrupted move
    // reports no end.
    m_container->stopAllActions();
    if (animated) {
        m_container->runAction(sequence(moveTo(kPageMoveSeconds, target), call([this] { onScrollEnd(); })));
    } else {
        m_container->setPosition(target);
        onScrollEnd();
    }
}

bool PagedScrollView::onTouchBegan(const Touch& touch) {
    // The extent is zero until setParam has run, so this test also keeps the null container from
    // being reached. A touch during a running move is refused.
    if (getPageExtent() <= 0 || m_container->getRunningActionCount() > 0)
        return false;
    if (m_clipper && !m_clipper->containsWorldPoint(touch.location))
        return false;
    m_touchStart = along(touch.location);
    return true;
}

void PagedScrollView::onTouchMoved(const Touch& touch) {
    const float offset = offsetOf(m_curPage) + along(touch.location) - m_touchStart;
    // The last page has the lowest offset, so it is the lower bound: three pages of 100 clamp to
    // -200 through 0.
    m_container->setPosition(onAxis(m_isBounded ? std::clamp(offset, offsetOf(m_maxPage), 0.0f) : offset));
}

void PagedScrollView::onTouchEnded(const Touch& touch) {
    float whole = 0;
    // Whole pages and the remainder are judged apart. On page 1 with an extent of 100, a drag of
    // -140 gives whole -1 and rest -0.4, so the target is 1 + 1 + 1 = 3. A drag of -30 turns
    // nothing and slides back to page 1.
    const float rest = std::modf((along(touch.location) - m_touchStart) / getPageExtent(), &whole);
    const int turned = rest < -kTurningShare ? 1 : rest > kTurningShare ? -1 : 0;
    moveToPage(m_curPage - static_cast<int>(whole) + turned, true);
}

float PagedScrollView::along(Vec2 point) const {
    return m_orientation == ScrollOrientation::Horizontal ? point.x : point.y;
}

Vec2 PagedScrollView::onAxis(float offset) const {
    return m_orientation == ScrollOrientation::Horizontal ? Vec2{offset, 0} : Vec2{0, offset};
}

} // namespace qel
