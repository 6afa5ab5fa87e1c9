/*
 * Turns parsed elements into live nodes. For each element, build() finds a loader by kind, lets it
 * make the node, hands out the attributes, adds the node to its parent, places it and then goes on
 * to the children. That order matters, because a child is placed by its parent's size, which must
 * be settled first. picturesOf() walks the same kind of document without making nodes.
 */
#include "engine/layout/TreeBuilder.h"

#include "engine/files/FileUtils.h"
#include "engine/layout/PlacementReader.h"
#include "engine/layout/WidgetLoaders.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace engine::layout {
namespace {

void placeWidget(ui::Widget& widget, ui::Placement placement) {
    placement.horizontal.centered = placement.vertical.centered = true;
    widget.setPlacement(placement);
}

// The node must already have a parent, whose present size is read here. An axis that gives no
// extent keeps the node's own size, and one that gives no position puts the node at 0.
void placeOnce(Node& node, const ui::Placement& placement) {
    const Size area = node.getParent()->getContentSize();
    const auto& [horizontal, vertical] = placement;
    const Size size{horizontal.extentWithin(area.width).value_or(node.getContentSize().width),
                    vertical.extentWithin(area.height).value_or(node.getContentSize().height)};
    node.setContentSize(size);
    node.setPosition({horizontal.positionWithin(area.width, size.width, node.getAnchorPoint().x).value_or(0),
                      vertical.positionWithin(area.height, size.height, node.getAnchorPoint().y).value_or(0)});
}

} // namespace

Node& TreeBuilder::build(const Element& element, Node& parent) {
    const std::string_view kind = element.kind.empty() ? widgetKindOf(element.name) : element.kind;
    if (kind.empty())
        throw LayoutError(element.location, "the name '{0}' tells no kind; write {0}:KIND", element.name);
    const NodeLoader* loader = m_library.getLoader(kind);
    const RefPtr<Node> node = loader ? loader->createNode() : nullptr;
    if (!node)
        throw LayoutError(element.location, "cannot make a '{}'", kind);

    node->setName(element.name);
    PlacementReader placement;
    for (const Attribute& attribute : element.attributes) {
        // The placement reader is asked before the loader, so a loader never sees a key that
        // placement takes.
        if (attribute.key == "member")
            m_members.push_back({attribute.value, node});
        else if (!placement.read(attribute) && !loader->setAttribute(*node, attribute))
            throw LayoutError(attribute.location, "'{}' is no style, and nothing that the {} '{}' takes", attribute.key,
                              kind, element.name);
    }

    auto* widget = dynamic_cast<ui::Widget*>(node.get());
    if (widget)
        placeWidget(*widget, placement.getPlacement());
    parent.addChild(node);
    if (widget)
        widget->doLayout();
    else
        placeOnce(*node, placement.getPlacement());

    for (const Element& child : element.children)
        build(child, *node);
    m_loaded.emplace_back(node, loader);
    return *node;
}

Document loadDocument(const std::string& file) {
    return readDocument(file, [](const std::string& name) {
        std::string text = FileUtils::getInstance().getStringFromFile(name);
        // An empty file counts as unreadable, so the reader reports it as such.
        return text.empty() ? std::nullopt : std::optional(std::move(text));
    });
}

std::vector<std::string> picturesOf(const std::string& file) {
    std::vector<std::string> pictures;
    // A lambda cannot name itself, so it is passed to itself for the recursion.
    const auto collect = [&pictures](const Element& element, const auto& self) -> void {
        for (const Attribute& attribute : element.attributes) {
            if (attribute.key == "picture" && std::ranges::find(pictures, attribute.value) == pictures.end())
                pictures.push_back(attribute.value);
        }
        for (const Element& child : element.children)
            self(child, self);
    };
    // Collecting starts after the whole document has been read, so a faulty file gives an empty
    // list, not a partial one.
    try {
        collect(loadDocument(file).root, collect);
    } catch (const LayoutError&) {
        // Building the layout reports the mistake.
    }
    return pictures;
}

} // namespace engine::layout
