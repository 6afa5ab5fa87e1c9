#pragma once

#include "engine/controls/MenuItem.h"

namespace engine {

/// Holds menu items: the one under the finger is selected, and activated when the finger lifts.
class Menu : public Node {
public:
    using Items = std::vector<RefPtr<MenuItem>>;

    explicit Menu(const Items& items);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    [[nodiscard]] MenuItem* findItemAt(Vec2 location) const;
    void select(MenuItem* item);

    RefPtr<MenuItem> m_selectedItem;
};

} // namespace engine
