#include "engine/app/Screen.h"

#include "engine/app/x11/X11Output.h"
#include "engine/render/SoftwarePainter.h"
#include "engine/render/Surface.h"

#include <SDL_video.h>

namespace engine {

namespace {

// Measured under Xvfb: up to about this many pixels in a frame, sending them through the socket of an X server costs
// less than SDL's update, which waits for the server; beyond, their copy through the socket costs more than that wait.
constexpr int64_t kMostPixelsSent = 12'000;

int64_t countPixels(std::span<const PixelRect> parts) {
    int64_t pixels = 0;
    for (const PixelRect& part : parts)
        pixels += part.area();
    return pixels;
}

/// Paints what has changed in memory and copies that much to the window.
class SoftwareScreen : public Screen {
public:
    explicit SoftwareScreen(SDL_Window* window) : m_window(window), m_x11(X11Output::open(window)) {}

    [[nodiscard]] Size getSize() const override {
        const SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        return surface ? Size{static_cast<float>(surface->w), static_cast<float>(surface->h)} : Size{1, 1};
    }

    void show(const DrawList& frame, std::span<const PixelRect> changed) override {
        // Memory shared with the server holds the picture itself, which then goes out without a copy.
        if (Image* shared = m_x11 ? m_x11->getSharedPicture(frame.surface.width, frame.surface.height) : nullptr) {
            m_canvas = {};
            m_painter.paint(frame, *shared, changed);
            return m_x11->send(*shared, changed);
        }
        if (m_canvas.getBounds() != frame.surface)
            m_canvas = Image(frame.surface.width, frame.surface.height, kBlack);
        m_painter.paint(frame, m_canvas, changed);
        if (m_x11 && (m_x11->sharesMemory() || countPixels(changed) <= kMostPixelsSent))
            return m_x11->send(m_canvas, changed);

        SDL_Surface* window = SDL_GetWindowSurface(m_window);
        const Surface canvas = surfaceOver(m_canvas);
        SDL_SetSurfaceBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
        std::vector<SDL_Rect> shown;
        for (const PixelRect& part : changed) {
            const SDL_Rect source = toSdl(part);
            SDL_Rect destination = source;
            if (SDL_BlitSurface(canvas.get(), &source, window, &destination) == 0)
                shown.push_back(destination);
        }
        if (!shown.empty())
            SDL_UpdateWindowSurfaceRects(m_window, shown.data(), static_cast<int>(shown.size()));
    }

private:
    SDL_Window* m_window;
    /// Null where the window is not on an X server, or the server's pixels are laid out otherwise.
    std::unique_ptr<X11Output> m_x11;
    SoftwarePainter m_painter;
    Image m_canvas;
};

} // namespace

std::unique_ptr<Screen> createSoftwareScreen(SDL_Window* window) {
    return std::make_unique<SoftwareScreen>(window);
}

} // namespace engine
