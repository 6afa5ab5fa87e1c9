#include "engine/render/Surface.h"

#include <cstring>

namespace engine {

Surface surfaceOver(const Image& image, uint32_t format) {
    constexpr int kBytesPerPixel = sizeof(uint32_t);
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.row(0)), image.getWidth(),
                                                      image.getHeight(), 8 * kBytesPerPixel,
                                                      image.getWidth() * kBytesPerPixel, format));
}

std::optional<Image> toImage(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0 || surface->w > Image::kMaxSide || surface->h > Image::kMaxSide)
        return {};
    const Surface converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted)
        return {};
    Image image(converted->w, converted->h);
    for (int y = 0; y < converted->h; ++y) {
        std::memcpy(image.row(y), static_cast<const char*>(converted->pixels) + ptrdiff_t{y} * converted->pitch,
                    static_cast<size_t>(converted->w) * sizeof(uint32_t));
    }
    return image;
}

} // namespace engine
