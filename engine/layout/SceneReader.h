#pragma once

#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scene.h"

namespace engine::layout {

// A scene file's root node, and the owner that it is read with, take part in the reading through these interfaces.
// The root is asked first; `target` is the one that is being asked.

class MemberAssigner {
public:
    /// Offers a node marked member=NAME; true takes it.
    virtual bool onAssignMember(Ref* target, std::string_view name, Node* node) = 0;

protected:
    ~MemberAssigner() = default;
};

class SelectorResolver {
public:
    using Callback = std::function<void(Node* sender)>;

    /// What a key frame's call=NAME runs, with the root as its sender; empty for an unknown name.
    virtual Callback onResolveCall(Ref* target, std::string_view name) = 0;

protected:
    ~SelectorResolver() = default;
};

/// Any node of the file that implements this hears when the whole file has been read.
class NodeLoaderListener {
public:
    virtual void onNodeLoaded(Node* node, const NodeLoader* loader) = 0;

protected:
    ~NodeLoaderListener() = default;
};

/// Reads scene files, which have the format of layouts, and starts their autoplay timelines.
class SceneReader {
public:
    explicit SceneReader(const NodeLoaderLibrary& library) : m_library(library) {}

    /// The file's root, placed for a parent of that size or else for the window. Null, with one log line that names the
    /// file and the line, when the file is missing or has a mistake.
    [[nodiscard]] RefPtr<Node> readNodeGraph(const std::string& file, Ref* owner = nullptr,
                                             std::optional<Size> parentSize = {}) const;
    /// The same in a new scene.
    [[nodiscard]] RefPtr<Scene> readScene(const std::string& file, Ref* owner = nullptr,
                                          std::optional<Size> parentSize = {}) const;

private:
    [[nodiscard]] RefPtr<Node> build(const std::string& file, Ref* owner, Size parentSize) const;

    const NodeLoaderLibrary& m_library;
};

} // namespace engine::layout
