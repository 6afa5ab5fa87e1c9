#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine::layout {

class NodeLoaderLibrary;

/// Makes bare widgets; the base of the loader for any custom widget.
class WidgetLoader : public NodeLoader {
public:
    [[nodiscard]] RefPtr<Node> createNode() const override;
    bool setAttribute(Node& node, const Attribute& attribute) const override;
};

/// Registers the engine's own widgets under their class names.
void registerWidgetLoaders(NodeLoaderLibrary& library);

/// The kind that a name's prefix stands for, or the empty string.
[[nodiscard]] std::string_view widgetKindOf(std::string_view name);

} // namespace engine::layout
