/*
 * Keeps widgets in order and places them one after another in the scroll view's inner container.
 * The item list and the selection are plain pointers, so onContentRemoved has to clear both when a
 * child goes. Changes to the items, gravity, margin or padding lead to layOutContent. A touch runs
 * from beginGesture, which finds the item and reports Began, to endGesture, which reports Ended
 * for a click.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

Widget* ListView::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? m_items[static_cast<size_t>(index)] : nullptr;
}

int ListView::getIndex(const Node* node) const {
    // Climbs to the direct child of the container. A node from elsewhere ends as null, which is
    // never in the list, and so gives kNoItem.
    while (node && node->getParent() != &getInnerContainer())
        node = node->getParent();
    const auto item = std::ranges::find(m_items, node);
    return item == m_items.end() ? kNoItem : static_cast<int>(item - m_items.begin());
}

void ListView::insertItem(RefPtr<Widget> item, int index) {
    if (!item)
        return;
    item->prepareForList();
    // Named by its class on purpose: the list's own addChild would lead back here without end.
    ScrollView::addChild(item);
    m_items.insert(m_items.begin() + std::clamp(index, 0, getItemCount()), item);
    layOutContent();
}

void ListView::removeAllItems() {
    // The list is emptied before the loop, because each removal calls onContentRemoved, which
    // erases from m_items and would upset a loop over it.
    for (Widget* item : std::exchange(m_items, {}))
        removeChild(item);
}

Widget* ListView::insertDefaultItem(int index) {
    const RefPtr<Widget> item = m_model ? m_model->clone() : nullptr;
    insertItem(item, index);
    return item;
}

void ListView::setGravity(Gravity gravity) {
    m_gravity = gravity;
    layOutContent();
}

void ListView::setItemsMargin(float margin) {
    m_itemsMargin = margin;
    layOutContent();
}

void ListView::setPadding(float padding) {
    m_padding = padding;
    layOutContent();
}

void ListView::addChild(RefPtr<Node> child) {
    // Other nodes go into the scroll view without becoming items, so the layout leaves them alone.
    if (auto* item = dynamic_cast<Widget*>(child.get()))
        pushBackItem(item);
    else
        ScrollView::addChild(std::move(child));
}

void ListView::copySpecialProperties(const Widget& original) {
    const auto& list = static_cast<const ListView&>(original);
    // The model is shared with the original, not cloned.
    m_model = list.m_model;
    m_selectionListener = list.m_selectionListener;
    m_gravity = list.m_gravity;
    m_itemsMargin = list.m_itemsMargin;
    m_padding = list.m_padding;
    // Runs after the fields are set, so that any layout it causes uses the copied values.
    ScrollView::copySpecialProperties(original);
}

void ListView::layOutContent() {
    const auto extentOf = [this](const Widget* item) {
        return isHorizontal() ? item->getContentSize().width : item->getContentSize().height;
    };
    // Starts one margin short because the loop adds one after every item. Three items of 40 with
    // margin 10 and padding 5 give 10 - 10 + 3 * 50 = 150.
    float length = 2 * m_padding - (m_items.empty() ? 0 : m_itemsMargin);
    for (const Widget* item : m_items)
        length += extentOf(item) + m_itemsMargin;
    setInnerContainerSize(isHorizontal() ? Size{length, 0} : Size{0, length});

    // Read back because only the length was asked for; the side across was passed as 0.
    const Size inner = getInnerContainerSize();
    const float share = getShareAcross();
    float along = m_padding;
    for (Widget* item : m_items) {
        const Size size = item->getContentSize();
        // The y axis points up, so a vertical list counts down from the container's height.
        // Across, the share divides the spare room: an item 120 wide in a list 200 wide starts at
        // 80 with Right.
        const Vec2 topLeft = isHorizontal() ? Vec2{along, inner.height - (inner.height - size.height) * share}
                                            : Vec2{(inner.width - size.width) * share, inner.height - along};
        const Vec2 anchor = item->getAnchorPoint();
        // Steps from the top left corner to the anchor: for a height of 40 and an anchor of 0.5,
        // that is 20 down.
        item->moveToSlot(topLeft + Vec2{size.width * anchor.x, size.height * (anchor.y - 1)});
        along += extentOf(item) + m_itemsMargin;
    }
}

float ListView::getShareAcross() const {
    if (m_gravity == (isHorizontal() ? Gravity::CenterVertical : Gravity::CenterHorizontal))
        return kAnchorCenter.x;
    return m_gravity == (isHorizontal() ? Gravity::Bottom : Gravity::Right) ? 1 : 0;
}

void ListView::onContentRemoved(Node& child) {
    if (m_selected == &child)
        m_selected = nullptr;
    std::erase(m_items, &child);
    layOutContent();
}

void ListView::beginGesture(Widget& touched, const Touch& touch) {
    ScrollView::beginGesture(touched, touch);
    const auto item = std::ranges::find_if(m_items, [&](const Widget* candidate) {
        // A touch on a widget belongs to the item that holds it. One that the list itself received
        // is matched by its place, among visible items.
        if (&touched != this)
            return touched.isInside(*candidate);
        return candidate->isVisible() && candidate->containsWorldPoint(touch.location);
    });
    m_touchedAnItem = item != m_items.end();
    // A touch beside the items keeps the old selection, but m_touchedAnItem then silences both
    // reports.
    if (m_touchedAnItem)
        m_selected = *item;
    reportSelection(Selection::Began);
}

void ListView::endGesture(bool isClick) {
    ScrollView::endGesture(isClick);
    if (isClick)
        reportSelection(Selection::Ended);
}

void ListView::reportSelection(Selection event) {
    // The listener is called through a copy, so it may replace itself while it runs. The selection
    // can be null here if the item was removed during the touch.
    if (const SelectionListener listener = m_selectionListener; listener && m_touchedAnItem && m_selected)
        listener(this, event);
}

} // namespace engine::ui
