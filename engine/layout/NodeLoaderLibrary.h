#pragma once

#include "engine/layout/NodeLoader.h"

#include <map>

namespace engine::layout {

/// The kinds of node that a file can name, each with its loader.
class NodeLoaderLibrary : public Ref {
public:
    /// A new library of the engine's own nodes and widgets.
    [[nodiscard]] static RefPtr<NodeLoaderLibrary> createDefault();
    /// The library that layouts are read with, in which custom widgets are registered.
    static NodeLoaderLibrary& forLayouts();

    void registerLoader(const std::string& kind, RefPtr<NodeLoader> loader) { m_loaders[kind] = std::move(loader); }
    /// Null for an unknown kind.
    [[nodiscard]] const NodeLoader* getLoader(std::string_view kind) const;

private:
    std::map<std::string, RefPtr<NodeLoader>, std::less<>> m_loaders;
};

} // namespace engine::layout
