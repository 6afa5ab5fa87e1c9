#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An upright rectangle of whole pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;

    [[nodiscard]] bool isEmpty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] int64_t area() const { return int64_t{width} * height; }
    [[nodiscard]] PixelRect intersection(const PixelRect& other) const;
    /// The least rectangle that holds both.
    [[nodiscard]] PixelRect united(const PixelRect& other) const;
};

/// Pixels in memory, row by row from the top, each 0xAARRGGBB with straight alpha.
class Image {
public:
    enum class Format { Png, Jpeg };
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});
    /// Over pixels that another owner keeps, as memory shared with a window server is: the image paints them but never
    /// lets them go, and a copy of it holds pixels of its own.
    [[nodiscard]] static Image over(uint32_t* pixels, int width, int height);
    Image(const Image& other);
    Image(Image&& other) noexcept;
    Image& operator=(const Image& other);
    Image& operator=(Image&& other) noexcept;
    ~Image() = default;
    /// Recognises the format by the content.
    [[nodiscard]] static std::optional<Image> decode(std::string_view bytes);
    /// Lets other threads decode from now on. SDL finds out the processor's features at their first use, which is not
    /// safe on two threads at once: a torn result has left it unable to load any sound for the rest of a run.
    static void allowDecodingOnThreads();
    /// Writes a file of the device; a failure is logged.
    [[nodiscard]] bool save(const std::string& path, Format format = Format::Png) const;

    [[nodiscard]] int getWidth() const { return m_width; }
    [[nodiscard]] int getHeight() const { return m_height; }
    [[nodiscard]] PixelRect getBounds() const { return {0, 0, m_width, m_height}; }
    [[nodiscard]] uint32_t* row(int y) { return m_data + static_cast<ptrdiff_t>(y) * m_width; }
    [[nodiscard]] const uint32_t* row(int y) const { return m_data + static_cast<ptrdiff_t>(y) * m_width; }
    [[nodiscard]] Color getPixel(int x, int y) const { return unpack(row(y)[x]); }
    void setPixel(int x, int y, Color color) { row(y)[x] = pack(color); }

    bool operator==(const Image& other) const;

    static constexpr uint32_t pack(Color color) {
        return uint32_t{color.a} << 24 | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
    }
    static constexpr Color unpack(uint32_t pixel) {
        return Color::rgb(pixel).withAlpha(static_cast<uint8_t>(pixel >> 24));
    }

private:
    [[nodiscard]] size_t countPixels() const { return static_cast<size_t>(m_width) * static_cast<size_t>(m_height); }

    int m_width = 0;
    int m_height = 0;
    /// Empty for pixels kept elsewhere.
    std::vector<uint32_t> m_pixels;
    uint32_t* m_data = nullptr;
};

} // namespace engine
