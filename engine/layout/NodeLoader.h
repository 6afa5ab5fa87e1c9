#pragma once

#include "engine/layout/format/Attribute.h"
#include "engine/scene/Node.h"

namespace engine::layout {

/// Makes the nodes of one kind for layout and scene files, and sets their attributes. This one makes plain nodes.
class NodeLoader : public Ref {
public:
    [[nodiscard]] virtual RefPtr<Node> createNode() const { return Node::create(); }
    /// False for a key that the kind does not know. The node is one that `createNode` made.
    virtual bool setAttribute(Node& node, const Attribute& attribute) const;
};

class LayerLoader : public NodeLoader {
public:
    [[nodiscard]] RefPtr<Node> createNode() const override;
};

class SpriteLoader : public NodeLoader {
public:
    [[nodiscard]] RefPtr<Node> createNode() const override;
    bool setAttribute(Node& node, const Attribute& attribute) const override;
};

class ControlButtonLoader : public NodeLoader {
public:
    [[nodiscard]] RefPtr<Node> createNode() const override;
    bool setAttribute(Node& node, const Attribute& attribute) const override;
};

/// A loader for a subclass with a static create() and no attributes beyond those of its base.
template <typename T, typename BaseLoader = NodeLoader>
class LoaderOf : public BaseLoader {
public:
    [[nodiscard]] RefPtr<Node> createNode() const override { return T::create(); }
};

/// Whether the picture that an attribute names can be loaded; if not, its line is logged.
[[nodiscard]] bool checkPicture(const Attribute& attribute);

} // namespace engine::layout
