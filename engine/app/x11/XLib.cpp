/*
 * Looks up libX11's functions at run time, gets an SDL window's X connection through them, and
 * skips flushes that would send nothing. `flushRequests` compares the connection's next request
 * number with the one in a single static record, and `markRequestsSent` renews that record. The
 * record has no lock, so both functions belong on one thread.
 */
#include "engine/app/x11/XLib.h"

#include "engine/base/SharedLibrary.h"

#include <SDL_syswm.h>

namespace engine {

const XLib* openXLib() {
    return loadFunctions<XLib>("libX11.so.6", [](const SharedLibrary& library, XLib& x) {
        // The chain stops at the first name that is not found, so it yields true only with every
        // pointer filled in.
        return library.find(x.getWindowAttributes, "XGetWindowAttributes") && library.find(x.createGc, "XCreateGC") &&
               library.find(x.freeGc, "XFreeGC") && library.find(x.createImage, "XCreateImage") &&
               library.find(x.putImage, "XPutImage") && library.find(x.flush, "XFlush") &&
               library.find(x.sync, "XSync") && library.find(x.setErrorHandler, "XSetErrorHandler") &&
               library.find(x.eventsQueued, "XEventsQueued") && library.find(x.nextRequest, "XNextRequest") &&
               library.find(x.gcontextFromGc, "XGContextFromGC");
    });
}

std::optional<X11Window> findX11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to learn its layout, and the query fails if it is not
    // set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    const XLib* x = openXLib();
    if (!x)
        return std::nullopt;
    return X11Window{*x, info.info.x11.display, info.info.x11.window};
}

namespace {

/// The connection, and the number of its next request, when all before had last gone out. A game has one window, and
/// so one connection, at a time.
struct Sent {
    Display* display = nullptr;
    unsigned long nextRequest = 0;
};

Sent& sent() {
    static Sent s_sent;
    return s_sent;
}

} // namespace

void flushRequests(const XLib& x, Display* display) {
    // If the record says 120 and the next request is still 120, nothing is waiting; a single
    // request makes it 121, and the flush happens. The display is compared too, since another
    // connection counts its own requests and could reach the same number.
    if (const Sent& last = sent(); last.display == display && last.nextRequest == x.nextRequest(display))
        return;
    x.flush(display);
    markRequestsSent(x, display);
}

void markRequestsSent(const XLib& x, Display* display) {
    sent() = {display, x.nextRequest(display)};
}

} // namespace engine
