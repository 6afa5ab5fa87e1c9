/*
 * Holds rectangle arithmetic and a pixel buffer that is decoded and saved through SDL_image. An
 * Image either owns its pixels in m_pixels or refers to those of another owner, and m_data points
 * at them in both cases, so code that reads pixels must go through m_data.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"
#include "engine/render/Surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace engine {

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const PixelRect shared{left, top, std::min(x + width, other.x + other.width) - left,
                           std::min(y + height, other.y + other.height) - top};
    // Rectangles that lie apart come out with a negative size, as -10 for spans 0 to 10 and 20 to
    // 30; they become the one default rectangle, so that such results compare equal.
    return shared.isEmpty() ? PixelRect{} : shared;
}

PixelRect PixelRect::united(const PixelRect& other) const {
    // An empty rectangle is left out, or its position would stretch the box.
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

// m_data relies on m_pixels being declared, and so initialised, before it.
Image::Image(int width, int height, Color fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * static_cast<size_t>(height), pack(fill)),
      m_data(m_pixels.data()) {}

// The rows must follow each other without padding, and the pixels must outlive the image.
Image Image::over(uint32_t* pixels, int width, int height) {
    Image image;
    image.m_width = width;
    image.m_height = height;
    image.m_data = pixels;
    return image;
}

// Copies from m_data, because m_pixels is empty when the other image does not own its pixels.
Image::Image(const Image& other)
    : m_width(other.m_width), m_height(other.m_height), m_pixels(other.m_data, other.m_data + other.countPixels()),
      m_data(m_pixels.data()) {}

// A moved vector hands over its buffer, so the old m_data still points at the right pixels. The
// other image is left with no size.
Image::Image(Image&& other) noexcept
    : m_width(std::exchange(other.m_width, 0)), m_height(std::exchange(other.m_height, 0)),
      m_pixels(std::move(other.m_pixels)), m_data(std::exchange(other.m_data, nullptr)) {}

Image& Image::operator=(const Image& other) {
    // The copy is complete before anything here changes, so a failed allocation leaves this image
    // as it was.
    if (this != &other)
        *this = Image(other);
    return *this;
}

Image& Image::operator=(Image&& other) noexcept {
    m_width = std::exchange(other.m_width, 0);
    m_height = std::exchange(other.m_height, 0);
    m_pixels = std::move(other.m_pixels);
    m_data = std::exchange(other.m_data, nullptr);
    return *this;
}

bool Image::operator==(const Image& other) const {
    return m_width == other.m_width && m_height == other.m_height &&
           std::equal(m_data, m_data + countPixels(), other.m_data);
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.empty())
        return {};
    // SDL_TRUE has the loader close the stream, also when decoding fails.
    const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    return toImage(surface.get());
}

void Image::allowDecodingOnThreads() {
    // Asked only for its side effect: SDL looks up the processor's features to answer. It has to
    // run before a second thread decodes.
    static_cast<void>(SDL_SIMDGetAlignment());
}

bool Image::save(const std::string& path, Format format) const {
    constexpr int kJpegQuality = 90;
    const Surface surface = surfaceOver(*this);
    const bool saved = surface && (format == Format::Png ? IMG_SavePNG(surface.get(), path.c_str())
                                                         : IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality)) == 0;
    if (!saved)
        log("error:Image::save, cannot write {}: {}", path, SDL_GetError());
    return saved;
}

} // namespace engine
