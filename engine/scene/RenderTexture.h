#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Draws a node off screen, in its own space and over a transparent ground, into a new texture of its content size.
/// Null when that size is empty or too large.
[[nodiscard]] RefPtr<Texture> renderToTexture(Node& node);

} // namespace engine
