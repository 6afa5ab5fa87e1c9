/*
 * Builds a node tree from a layout file and plays the timelines that the file defines. `load` runs
 * `build` and turns a `LayoutError` from any step into a log line and null, so a half-built layout
 * is never handed out. The timelines live as long as the node and are found by name.
 */
#include "engine/layout/LayoutNode.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/layout/TreeBuilder.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace engine::layout {

RefPtr<LayoutNode> LayoutNode::load(const std::string& file) {
    auto layout = makeRef<LayoutNode>();
    try {
        layout->build(file);
        return layout;
    } catch (const LayoutError& error) {
        log("error:{}", error.what());
        return nullptr;
    }
}

void LayoutNode::build(const std::string& file) {
    // The size must be set before the tree is built, because the root is placed and its key frames
    // are measured against this node.
    setContentSize(Director::getInstance().getWinSize());
    setCascadeColor(true);
    setCascadeOpacity(true);

    Document document = loadDocument(file);
    Element& root = document.root;
    // Defaults go in front so that the file's own attributes, read later, win: a root with
    // width=300 loses the horizontal fill but keeps the vertical one.
    root.attributes.insert(root.attributes.begin(), {{root.location, "fill", "yes"}, {root.location, "touch", "yes"}});
    m_root = &TreeBuilder(NodeLoaderLibrary::forLayouts()).build(root, *this);
    if (auto* widget = dynamic_cast<ui::Widget*>(m_root.get()))
        widget->setLayoutFile(file);

    // Timelines come after the tree, since their constructor looks up the nodes they move.
    for (const Element& element : document.timelines) {
        const Timeline& timeline = m_timelines.emplace_back(element, *m_root);
        if (timeline.playsByItself())
            timeline.play(*m_root);
    }
}

bool LayoutNode::playTimeline(std::string_view name, std::function<void()> done) {
    const Timeline* timeline = findTimeline(name);
    if (timeline)
        timeline->play(*m_root, std::move(done));
    // On false, `done` is dropped without being run.
    return timeline != nullptr;
}

void LayoutNode::stopTimeline(std::string_view name) {
    if (const Timeline* timeline = findTimeline(name))
        timeline->stop(*m_root);
}

const Timeline* LayoutNode::findTimeline(std::string_view name) const {
    const auto timeline = std::ranges::find(m_timelines, name, &Timeline::getName);
    return timeline == m_timelines.end() ? nullptr : &*timeline;
}

} // namespace engine::layout
