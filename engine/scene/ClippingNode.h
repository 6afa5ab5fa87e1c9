#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children, and lets them be touched, only inside its content size.
class ClippingNode : public Node {
public:
    [[nodiscard]] static RefPtr<ClippingNode> create(Size size = {}) {
        auto node = makeRef<ClippingNode>();
        node->setContentSize(size);
        return node;
    }

    [[nodiscard]] std::optional<Rect> getClipRect() const override { return getLocalBounds(); }
};

} // namespace engine
