#pragma once

#include "engine/layout/Timeline.h"

namespace engine::layout {

/// A loaded layout file: a node as large as the window, whose only child is the file's root.
class LayoutNode : public Node {
public:
    /// Null, with one log line that names the file and the line, when the file is missing or has a mistake.
    [[nodiscard]] static RefPtr<LayoutNode> load(const std::string& file);

    /// False when the file has no such timeline.
    bool playTimeline(std::string_view name, std::function<void()> done = {});
    void stopTimeline(std::string_view name);

private:
    void build(const std::string& file);
    [[nodiscard]] const Timeline* findTimeline(std::string_view name) const;

    RefPtr<Node> m_root;
    std::vector<Timeline> m_timelines;
};

} // namespace engine::layout
