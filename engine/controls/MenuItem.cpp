/*
 * Keeps both looks as inner children of one node and switches between them by visibility. The
 * normal look must not be null, since it gives the item its size.
 */
#include "engine/controls/MenuItem.h"

#include "engine/scene/Sprite.h"

namespace engine {

MenuItem::MenuItem(RefPtr<Node> normal, RefPtr<Node> selected)
    : m_normal(std::move(normal)), m_selected(std::move(selected)) {
    setAnchorPoint(kAnchorCenter);
    Node::setContentSize(m_normal->getContentSize());
    for (const RefPtr<Node>& look : {m_normal, m_selected}) {
        if (look) {
            look->setAnchorPoint({});
            addInnerChild(look);
        }
    }
    setSelected(false);
}

RefPtr<MenuItem> MenuItem::create(const std::string& normalImage, const std::string& selectedImage) {
    const auto normal = Sprite::create(normalImage);
    // Only the normal picture is required; a null second sprite still makes an item.
    return normal ? makeRef<MenuItem>(normal, Sprite::create(selectedImage)) : nullptr;
}

void MenuItem::setSelected(bool selected) {
    // Hiding the normal look with no other to show would leave the item blank.
    if (!m_selected)
        return;
    m_normal->setVisible(!selected);
    m_selected->setVisible(selected);
}

void MenuItem::activate() const {
    // Calls a copy, so that the callback may replace itself while it runs.
    if (const auto callback = m_callback)
        callback();
}

} // namespace engine
