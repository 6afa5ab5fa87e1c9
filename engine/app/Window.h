#pragma once

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/app/WindowOptions.h"
#include "engine/app/x11/X11Wait.h"
#include "engine/base/Handle.h"

#include <SDL.h>

namespace engine {

/// The resizable window on the desktop. It hands its mouse and keyboard to the input dispatcher.
class Window {
public:
    enum class Request { Minimize, Restore, Close };

    /// Null, with a log line, when no window can be opened.
    [[nodiscard]] static std::unique_ptr<Window> open(const WindowOptions& options, const SurfaceFormat& format);

    /// In pixels.
    [[nodiscard]] Size getFrameSize() const { return m_screen->getSize(); }
    void setIcon(const Image& icon);
    /// Handles waiting events up to the first one that concerns the life cycle.
    [[nodiscard]] std::optional<Request> pollEvents();
    /// Sleeps until an event comes, `MainLoop::wake` is called or the time is up; says whether the sleep was cut
    /// short.
    [[nodiscard]] bool waitForEvents(std::chrono::milliseconds time);
    /// Draws a frame, as far as it differs from the one that shows.
    void show(DrawList frame);

private:
    bool create(const std::string& title, Size size, Uint32 flags);
    std::optional<Request> handleWindowEvent(const SDL_WindowEvent& event);
    void handleInput(const SDL_Event& event) const;
    [[nodiscard]] Vec2 toDesignPoint(int x, int y) const;

    Handle<SDL_Window, SDL_DestroyWindow> m_window;
    std::unique_ptr<Screen> m_screen;
    /// Null where the window is not on an X server: SDL's own wait serves then.
    std::unique_ptr<X11Wait> m_x11Wait;
    /// Set when that wait ran its time with nothing coming, so that there is nothing to read until the next one.
    bool m_sleptThrough = false;
    DrawList m_shown;
};

} // namespace engine
