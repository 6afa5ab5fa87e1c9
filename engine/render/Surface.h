#pragma once

#include "engine/base/Handle.h"
#include "engine/render/Image.h"

#include <SDL_surface.h>

namespace engine {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Lets SDL work on an image's own pixels.
[[nodiscard]] Surface surfaceOver(const Image& image);
/// A copy of a surface of any format; nothing for null.
[[nodiscard]] std::optional<Image> toImage(SDL_Surface* surface);

[[nodiscard]] inline SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

} // namespace engine
