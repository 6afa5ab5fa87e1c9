#pragma once

#include "engine/controls/Menu.h"

namespace qel {

/// A menu that remembers where its last touch ended.
class TouchPosMenu : public engine::Menu {
public:
    using Menu::Menu;

    [[nodiscard]] static engine::RefPtr<TouchPosMenu> create(const Items& items) {
        return engine::makeRef<TouchPosMenu>(items);
    }
    [[nodiscard]] static engine::RefPtr<TouchPosMenu> createWithItem(engine::RefPtr<engine::MenuItem> item) {
        return create({std::move(item)});
    }

    /// In the window; already set when the item is activated.
    [[nodiscard]] engine::Vec2 getLastTouchEnd() const { return m_lastTouchEnd; }

    void onTouchEnded(const engine::Touch& touch) override {
        m_lastTouchEnd = touch.location;
        Menu::onTouchEnded(touch);
    }

private:
    engine::Vec2 m_lastTouchEnd;
};

} // namespace qel
