/*
 * Hands the stored polygons to the renderer in the order they were added.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::draw(Renderer& renderer) {
    for (const Polygon& polygon : m_polygons)
        renderer.fillPolygon(polygon.points, polygon.color);
}

} // namespace engine
