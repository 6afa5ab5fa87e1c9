/*
 * Routes a touch to the menu item under it: the start and each move select the item found there,
 * and the end activates the one still selected. Each change goes through select, which clears the
 * former item first.
 */
#include "engine/controls/Menu.h"

namespace engine {

Menu::Menu(const Items& items) {
    Node::setTouchEnabled(true);
    for (const auto& item : items)
        Node::addChild(item);
}

bool Menu::onTouchBegan(const Touch& touch) {
    select(findItemAt(touch.location));
    return m_selectedItem != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    select(findItemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    // Holds a reference of its own, since select(nullptr) drops the menu's and the item must
    // outlive its callback.
    const RefPtr<MenuItem> item = m_selectedItem;
    select(nullptr);
    if (item)
        item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    select(nullptr);
}

MenuItem* Menu::findItemAt(Vec2 location) const {
    // Goes from the last child to the first, so that of two overlapping items the later one is
    // taken.
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->containsWorldPoint(location))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (m_selectedItem)
        m_selectedItem->setSelected(false);
    m_selectedItem = item;
    if (item)
        item->setSelected(true);
}

} // namespace engine
