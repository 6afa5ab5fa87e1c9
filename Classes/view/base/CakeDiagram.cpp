/*
 * Keeps a list of coloured percentages and turns it into polygons on a draw node beneath the cover
 * picture. Changes to the slices or the size only set m_isDirty; prepareToDraw rebuilds the
 * polygons from m_items when it finds the flag set.
 */
#include "Classes/view/base/CakeDiagram.h"

#include "engine/scene/RadialProgress.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kWhole = 100;
constexpr int kUnderCover = -1;

} // namespace

CakeDiagram::CakeDiagram() {
    addInnerChild(m_drawNode, kUnderCover);
}

void CakeDiagram::addItem(Color color, float percent) {
    // The sum is cut to a whole number after each slice: two of 33.4 count as 66, so a third
    // brings 99.4 and is accepted.
    float sum = 0;
    for (const InnerItem& item : m_items)
        sum = std::trunc(sum + item.percent);
    if (sum + percent > kWhole)
        return;
    m_items.push_back({color.withAlpha(kOpaque), percent});
    markSlicesChanged();
}

void CakeDiagram::removeItem(int index) {
    if (hasItem(index))
        m_items.erase(m_items.begin() + index);
    markSlicesChanged();
}

void CakeDiagram::setPercent(int index, float percent) {
    if (hasItem(index))
        m_items[static_cast<size_t>(index)].percent = percent;
    markSlicesChanged();
}

void CakeDiagram::setSize(Size size) {
    if (size.width == size.height)
        setContentSize(size);
}

void CakeDiagram::copySpecialProperties(const Widget& original) {
    PictureWidget::copySpecialProperties(original);
    m_items = static_cast<const CakeDiagram&>(original).m_items;
    markSlicesChanged();
}

void CakeDiagram::onSizeChanged() {
    PictureWidget::onSizeChanged();
    markSlicesChanged();
}

void CakeDiagram::prepareToDraw() {
    PictureWidget::prepareToDraw();
    if (!std::exchange(m_isDirty, false))
        return;
    m_drawNode->clear();
    const Vec2 center = getContentSize().center();
    // The smooth edge adds a pixel, which must not show beyond the cover.
    const float halfSide = center.x - 1;
    float start = 0;
    for (const InnerItem& item : m_items) {
        // Written this way round, the test skips NaN as well as zero and negative values.
        if (!(item.percent > 0))
            continue;
        // Slices of 25 and 50 percent run from 0 to 0.25 and from there to 0.75.
        const float end = start + std::min(item.percent / kWhole, 1.0f);
        std::vector<Vec2> points = squareSector(start, end);
        for (Vec2& point : points)
            point = center + point * halfSide;
        m_drawNode->drawPolygon(std::move(points), item.color);
        start = end;
    }
}
