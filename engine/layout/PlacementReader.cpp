/*
 * Reduces placement attributes to one set of rules per axis, in the order in which they are read.
 * `read` picks the axis and the `Axis` setters drop whatever the new value contradicts, so order
 * matters: styles and defaults must come before the node's own attributes.
 */
#include "engine/layout/PlacementReader.h"

namespace engine::layout {
namespace {

// "Before" is left or bottom and "after" is right or top, so one `setEdge` serves both axes.
constexpr auto kBefore = &ui::AxisPlacement::before;
constexpr auto kAfter = &ui::AxisPlacement::after;

} // namespace

bool PlacementReader::read(const Attribute& attribute) {
    const auto onBothAxes = [this](void (Axis::*set)(const Attribute&), const Attribute& pair) {
        const auto values = pair.split(2);
        (m_horizontal.*set)(values[0]);
        (m_vertical.*set)(values[1]);
    };
    const std::string& key = attribute.key;
    if (key == "left")
        m_horizontal.setEdge(kBefore, kAfter, attribute);
    else if (key == "right")
        m_horizontal.setEdge(kAfter, kBefore, attribute);
    else if (key == "bottom")
        m_vertical.setEdge(kBefore, kAfter, attribute);
    else if (key == "top")
        m_vertical.setEdge(kAfter, kBefore, attribute);
    else if (key == "fill")
        onBothAxes(&Axis::setBothEdges, attribute.value == "yes" ? Attribute{attribute.location, key, "0"} : attribute);
    else if (key == "x" || key == "y")
        (key == "x" ? m_horizontal : m_vertical).setPosition(attribute);
    else if (key == "at")
        onBothAxes(&Axis::setPosition, attribute);
    else if (key == "width" || key == "height")
        (key == "width" ? m_horizontal : m_vertical).setExtent(attribute);
    else if (key == "size")
        onBothAxes(&Axis::setExtent, attribute);
    else
        return false;
    return true;
}

// Opposite edges stretch a node when one line gives both; an edge against a style's single edge moves it instead.
void PlacementReader::Axis::setEdge(Edge edge, Edge opposite, const Attribute& attribute) {
    // If a style's line gives left=10 and the node's line right=20, left is dropped and the node
    // moves to the right. With both on one line the locations match, and both stay.
    if (!(rules.*edge) && lastEdge != attribute.location)
        (rules.*opposite).reset();
    rules.*edge = attribute.asLength();
    rules.position.reset();
    if (rules.*opposite)
        rules.extent.reset();
    lastEdge = attribute.location;
}

void PlacementReader::Axis::setBothEdges(const Attribute& attribute) {
    rules = {.before = attribute.asLength(), .after = attribute.asLength()};
}

void PlacementReader::Axis::setPosition(const Attribute& attribute) {
    // Clears both edges but keeps the extent, which a position does not contradict.
    rules = {.position = attribute.asLength(), .extent = rules.extent};
}

void PlacementReader::Axis::setExtent(const Attribute& attribute) {
    // Only a stretched axis is cleared: left=10 with width=50 keeps both.
    if (rules.before && rules.after)
        rules = {};
    rules.extent = attribute.asLength();
}

} // namespace engine::layout
