#pragma once

#include <X11/Xlib.h>

#include <optional>

struct SDL_Window;

namespace engine {

/// The functions of libX11 that the game calls itself. SDL has opened the library already when its window is on an X
/// server, so finding it again costs nothing.
struct XLib {
    decltype(&XGetWindowAttributes) getWindowAttributes = nullptr;
    decltype(&XCreateGC) createGc = nullptr;
    decltype(&XFreeGC) freeGc = nullptr;
    decltype(&XCreateImage) createImage = nullptr;
    decltype(&XPutImage) putImage = nullptr;
    decltype(&XFlush) flush = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    decltype(&XEventsQueued) eventsQueued = nullptr;
    decltype(&XNextRequest) nextRequest = nullptr;
    decltype(&XGContextFromGC) gcontextFromGc = nullptr;
};

/// Null where libX11 is missing.
[[nodiscard]] const XLib* openXLib();

/// An SDL window as its X server knows it.
struct X11Window {
    const XLib& x;
    Display* display;
    ::Window window;
};

/// Nothing unless the window is one of an X server and libX11 is there.
[[nodiscard]] std::optional<X11Window> findX11Window(SDL_Window* window);

/// Sends the requests that Xlib holds for the server, unless none was made since they last went out. Xlib's flush also
/// reads the server's socket, mostly for nothing, which costs a still window more than its frame's request.
void flushRequests(const XLib& x, Display* display);
/// Tells `flushRequests` that every request made so far has gone out by another way.
void markRequestsSent(const XLib& x, Display* display);

} // namespace engine
