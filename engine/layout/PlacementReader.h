#pragma once

#include "engine/layout/format/Attribute.h"
#include "engine/ui/Placement.h"

namespace engine::layout {

/// Gathers the attributes that say where a node goes; a later one displaces those that it contradicts.
class PlacementReader {
public:
    /// False for an attribute about something else.
    bool read(const Attribute& attribute);
    [[nodiscard]] ui::Placement getPlacement() const { return {m_horizontal.rules, m_vertical.rules}; }

private:
    struct Axis {
        using Edge = std::optional<ui::Length> ui::AxisPlacement::*;

        void setEdge(Edge edge, Edge opposite, const Attribute& attribute);
        void setBothEdges(const Attribute& attribute);
        void setPosition(const Attribute& attribute);
        void setExtent(const Attribute& attribute);

        ui::AxisPlacement rules;
        Location lastEdge;
    };

    Axis m_horizontal;
    Axis m_vertical;
};

} // namespace engine::layout
