#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// Paints a command's triangles inside an area, filtering the texture, which SDL's software renderer does not.
void paintTriangles(Image& target, const DrawCommand& command, const PixelRect& area);

} // namespace engine
