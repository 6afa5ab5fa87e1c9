#pragma once

#include "engine/controls/Menu.h"
#include "framework/widgets/controls/ScrollTolerant.h"

namespace qel {

/// A menu that lets a drag scroll the list that it lies in.
class ScrollMenu : public ScrollTolerant<engine::Menu> {
public:
    using ScrollTolerant::ScrollTolerant;

    [[nodiscard]] static engine::RefPtr<ScrollMenu> create(const Items& items) {
        auto menu = engine::makeRef<ScrollMenu>(items);
        menu->initTouchListener();
        return menu;
    }
    [[nodiscard]] static engine::RefPtr<ScrollMenu> createWithItem(engine::RefPtr<engine::MenuItem> item) {
        return create({std::move(item)});
    }
};

} // namespace qel
