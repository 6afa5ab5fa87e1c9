#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// An entry of a menu, anchored at its centre, with one look at rest and another while it is pressed.
class MenuItem : public Node {
public:
    /// Without a `selected` look it stays as it is.
    MenuItem(RefPtr<Node> normal, RefPtr<Node> selected);
    /// Null when the normal picture cannot be loaded.
    [[nodiscard]] static RefPtr<MenuItem> create(const std::string& normalImage, const std::string& selectedImage);

    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    void setSelected(bool selected);
    void activate() const;

private:
    RefPtr<Node> m_normal;
    RefPtr<Node> m_selected;
    std::function<void()> m_callback;
};

} // namespace engine
