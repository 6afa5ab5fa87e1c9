#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows filled shapes with smooth edges.
class DrawNode : public Node {
public:
    struct Polygon {
        std::vector<Vec2> points;
        Color color;
    };

    [[nodiscard]] static RefPtr<DrawNode> create() { return makeRef<DrawNode>(); }

    /// The polygon is filled as a fan, so all of it must be in sight of its first point.
    void drawPolygon(std::vector<Vec2> points, Color color) {
        m_polygons.push_back({std::move(points), color});
        markChanged();
    }
    void clear() {
        m_polygons.clear();
        markChanged();
    }

protected:
    void draw(Renderer& renderer) override;

private:
    std::vector<Polygon> m_polygons;
};

} // namespace engine
