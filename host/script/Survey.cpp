/*
 * Records the visible part of the running scene in one depth-first walk and answers lookups by
 * name from that record. visit passes its Place by value, so what one branch sets for its children
 * does not reach its siblings; the two lists and the count of levels are shared by the whole walk.
 * The lists keep the order of the walk, on which ordinals and the choice of the topmost layout
 * depend. Pointers that the lookups return are valid only as long as the Survey.
 */
#include "host/script/Survey.h"

#include "engine/app/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"

#include <json/json.h>

#include <charconv>

namespace host {
namespace {

using engine::ui::ScrollView;
using engine::ui::Widget;

std::string join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + '/' + name;
}

/// Takes "#N" off the end of a path; without one, it is the first that is asked for.
size_t takeOrdinal(std::string_view& path) {
    // "list/buy#2" becomes "list/buy" and 2. In "buy#2x" the number stops short of the end, so the
    // mark belongs to the name and 1 is returned, not the 2 already parsed.
    const size_t mark = path.rfind('#');
    size_t ordinal = 1;
    if (mark == std::string_view::npos ||
        std::from_chars(path.begin() + mark + 1, path.end(), ordinal).ptr != path.end())
        return 1;
    path = path.substr(0, mark);
    return ordinal;
}

Json::Value describe(const Survey::Entry& entry) {
    Json::Value widget;
    widget["path"] = entry.path;
    widget["text"] = entry.text;
    widget["enabled"] = entry.enabled;
    const engine::Rect bounds = entry.node->getWorldBounds();
    for (const float number : {bounds.x, bounds.y, bounds.width, bounds.height})
        widget["rect"].append(static_cast<int>(std::lround(number)));
    return widget;
}

} // namespace

bool endsInNames(std::string_view path, std::string_view names) {
    // "menu/play" ends in the name "play", but "menu/replay" does not, since the character before
    // the match is no slash.
    return path.ends_with(names) && (path.size() == names.size() || path[path.size() - names.size() - 1] == '/');
}

Survey::Survey() {
    if (engine::Scene* scene = engine::Director::getInstance().getRunningScene())
        visit(*scene, {});
}

void Survey::visit(engine::Node& node, Place place) {
    if (!node.isVisible())
        return;

    auto* widget = dynamic_cast<Widget*>(&node);
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    if (widget && !widget->getLayoutFile().empty()) {
        // The size is the index of this very widget, because its entry is the next to be added,
        // before those of its children.
        m_layouts.push_back({widget->getLayoutFile(), m_entries.size(), place.scrolls});
        // A new level starts with an empty path, while a row keeps the path and level of its list.
        if (!place.scrolls)
            place = {.level = ++m_topLevel};
    }
    if (widget || label || !node.getName().empty()) {
        // A plain node gets here only when it has a name, so the fallback "Label" serves labels
        // alone.
        const std::string kind = widget ? widget->getDescription() : "Label";
        place.path = join(place.path, node.getName().empty() ? kind : node.getName());
    }
    // What code has put outside every layout counts with the layout below it.
    const size_t level = place.level == 0 ? m_topLevel : place.level;
    if (widget)
        m_entries.push_back(
            {engine::RefPtr<engine::Node>(&node), place.path, widget->getVisibleText(), widget->isEnabled(), level});
    else if (label)
        m_entries.push_back({engine::RefPtr<engine::Node>(&node), place.path, label->getString(), false, level});

    if (const auto* view = dynamic_cast<const ScrollView*>(&node)) {
        place.scrolls = true;
        for (Widget* row : view->getChildWidgets())
            visit(*row, place);
    } else {
        for (const auto& child : node.getChildren())
            visit(*child, place);
    }
}

const Survey::Entry* Survey::findWidget(std::string_view path) const {
    const size_t ordinal = takeOrdinal(path);
    std::vector<const Entry*> matches;
    for (const Entry& entry : m_entries) {
        if (!endsInNames(entry.path, path))
            continue;
        // Levels can fall again when the walk leaves a nested layout. Of matches at levels 1, 2, 2
        // and 1, the first is dropped and the last passed over, so that the two at level 2 remain.
        if (!matches.empty() && entry.level > matches.front()->level)
            matches.clear();
        if (matches.empty() || entry.level == matches.front()->level)
            matches.push_back(&entry);
    }
    // An ordinal of 0 or beyond the matches finds nothing; lower layouts are not searched for
    // more.
    return ordinal >= 1 && ordinal <= matches.size() ? matches[ordinal - 1] : nullptr;
}

const Survey::Entry* Survey::findLayout(std::string_view file) const {
    // Searched from the back, because the layout met last lies on top.
    const auto found = std::find_if(m_layouts.rbegin(), m_layouts.rend(),
                                    [&](const Layout& layout) { return endsInNames(layout.file, file); });
    return found == m_layouts.rend() ? nullptr : &m_entries[found->rootIndex];
}

std::string Survey::toJson() const {
    Json::Value dump;
    // Set beforehand, so that an empty scene gives empty arrays and not null.
    dump["layouts"] = dump["widgets"] = Json::arrayValue;
    for (const Layout& layout : m_layouts) {
        if (!layout.isRow)
            dump["layouts"].append(layout.file);
    }
    for (const Entry& entry : m_entries)
        dump["widgets"].append(describe(entry));

    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, dump);
}

} // namespace host
