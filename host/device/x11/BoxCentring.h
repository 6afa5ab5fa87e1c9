#pragma once

#include <SDL_rect.h>

#include <memory>

struct SDL_Window;

namespace host {

/// Where the top left corner of a box of that size goes: centred over the window, then moved as little as it takes to
/// lie on the screen whole, so that none of its buttons is out of reach. A box larger than the screen shows its top
/// left, where its text begins.
[[nodiscard]] SDL_Point centredOver(const SDL_Rect& window, int boxWidth, int boxHeight, const SDL_Rect& screen);

/// While it lives, centres over a window the message box that opens for it on an X server where nothing else places
/// it. SDL adds the window's offset from its parent to the window's place on the screen, which counts that place twice
/// where the parent is the screen itself, as it is without a window manager: there the box hangs off the window's
/// right. A window manager puts the window in a frame of its own, where the offset is the frame's border, and keeps the
/// box above the window.
class BoxCentring {
public:
    /// Does nothing unless the window is one of an X server and its library is there.
    explicit BoxCentring(SDL_Window* window);
    ~BoxCentring();
    BoxCentring(const BoxCentring&) = delete;
    BoxCentring& operator=(const BoxCentring&) = delete;

private:
    class Watch;

    std::unique_ptr<Watch> m_watch;
};

} // namespace host
