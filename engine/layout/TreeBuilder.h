#pragma once

#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/format/Document.h"

namespace engine::layout {

/// A node that its file has marked with member=NAME.
struct Member {
    std::string name;
    RefPtr<Node> node;
};

/// Makes the nodes that a document's elements describe; throws a LayoutError at the first mistake.
class TreeBuilder {
public:
    explicit TreeBuilder(const NodeLoaderLibrary& library) : m_library(library) {}

    /// Builds an element and all under it, and adds it to the parent.
    Node& build(const Element& element, Node& parent);

    [[nodiscard]] const std::vector<Member>& getMembers() const { return m_members; }
    /// Every node that was made, children before their parents, with the loader that made it.
    [[nodiscard]] const auto& getLoadedNodes() const { return m_loaded; }

private:
    const NodeLoaderLibrary& m_library;
    std::vector<Member> m_members;
    std::vector<std::pair<RefPtr<Node>, const NodeLoader*>> m_loaded;
};

/// Reads a document through the file utilities.
[[nodiscard]] Document loadDocument(const std::string& file);

/// The picture files that a layout's nodes show, each once and in the order of the file; none when it cannot be read.
[[nodiscard]] std::vector<std::string> picturesOf(const std::string& file);

} // namespace engine::layout
