#pragma once

#include <chrono>
#include <memory>

struct SDL_Window;

namespace engine {

/// Sleeps until the X server of a window sends something, another thread wakes the game or the time is up. SDL's own
/// wait reads the server's socket a dozen times on each wake, which costs a still window more than drawing its frame;
/// this one reads it once.
class X11Wait {
public:
    /// Null unless the window is one of an X server and libX11 is there.
    [[nodiscard]] static std::unique_ptr<X11Wait> open(SDL_Window* window);

    /// Whether an event, a wake or a signal came before the time was up. Events that SDL or Xlib has read already count
    /// at once.
    [[nodiscard]] bool waitFor(std::chrono::milliseconds time) const;
    /// Ends a wait of the main thread, or the next one; any thread may call it.
    static void wake();

    ~X11Wait();
    X11Wait(const X11Wait&) = delete;
    X11Wait& operator=(const X11Wait&) = delete;

private:
    struct Connection;

    explicit X11Wait(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> m_connection;
};

} // namespace engine
