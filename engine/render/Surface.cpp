/*
 * Moves pixels between SDL surfaces and images, whose pixels are 32-bit ARGB. One direction lends
 * an image's memory to SDL without a copy; the other copies a surface into a new image, trying a
 * quick path for three formats before falling back on SDL's conversion.
 */
#include "engine/render/Surface.h"

#include <cstring>

namespace engine {

namespace {

/// Copies the formats in which pictures are decoded row by row, many times quicker than SDL's general conversion.
bool copyPixels(const SDL_Surface& surface, Image& image) {
    const auto* rows = static_cast<const uint8_t*>(surface.pixels);
    const auto width = static_cast<size_t>(surface.w);
    const uint32_t format = surface.format->format;
    // Refuses before anything is written, so that the caller can turn to SDL's conversion.
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888 && format != SDL_PIXELFORMAT_RGB24)
        return false;
    for (int y = 0; y < surface.h; ++y) {
        // Rows may be padded, so each starts a pitch after the last, not a width.
        const uint8_t* in = rows + ptrdiff_t{y} * surface.pitch;
        uint32_t* out = image.row(y);
        if (format == SDL_PIXELFORMAT_RGB24) {
            constexpr uint32_t kOpaque = 0xFF000000;
            // The bytes 10, 20, 30 in hex become 0xFF102030.
            for (size_t x = 0; x < width; ++x, in += 3)
                out[x] = kOpaque | uint32_t{in[0]} << 16 | uint32_t{in[1]} << 8 | in[2];
            continue;
        }
        std::memcpy(out, in, width * sizeof(uint32_t));
        // For example 0xFF332211 becomes 0xFF112233; alpha and green stay.
        if (format == SDL_PIXELFORMAT_ABGR8888) {
            // Red and blue change places.
            for (size_t x = 0; x < width; ++x)
                out[x] = (out[x] & 0xFF00FF00) | (out[x] & 0xFF) << 16 | (out[x] >> 16 & 0xFF);
        }
    }
    return true;
}

} // namespace

// The surface borrows the pixels and freeing it leaves them alone, so the image must outlive it.
// SDL can write through it even though the image is const.
Surface surfaceOver(const Image& image) {
    constexpr int kBytesPerPixel = sizeof(uint32_t);
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.row(0)), image.getWidth(),
                                                      image.getHeight(), 8 * kBytesPerPixel,
                                                      image.getWidth() * kBytesPerPixel, SDL_PIXELFORMAT_ARGB8888));
}

std::optional<Image> toImage(SDL_Surface* surface) {
    // Sizes are checked before any image is made; a side of exactly kMaxSide still passes.
    if (!surface || surface->w <= 0 || surface->h <= 0 || surface->w > Image::kMaxSide || surface->h > Image::kMaxSide)
        return {};
    // A colour key becomes transparency in SDL's conversion only.
    if (!SDL_HasColorKey(surface) && !SDL_MUSTLOCK(surface)) {
        Image image(surface->w, surface->h);
        if (copyPixels(*surface, image))
            return image;
    }
    // Also takes surfaces that need locking, whose pixels may not be read directly.
    const Surface converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted)
        return {};
    Image image(converted->w, converted->h);
    for (int y = 0; y < converted->h; ++y) {
        // The pitch of the converted surface may exceed the image's row, so rows are copied
        // singly.
        std::memcpy(image.row(y), static_cast<const char*>(converted->pixels) + ptrdiff_t{y} * converted->pitch,
                    static_cast<size_t>(converted->w) * sizeof(uint32_t));
    }
    return image;
}

} // namespace engine
