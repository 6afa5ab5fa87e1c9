#include "engine/app/x11/X11Wait.h"

#include "engine/app/x11/XLib.h"

#include <SDL_events.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cstdint>

namespace engine {

namespace {

/// What `wake` writes to; one for the process, as there is one main thread.
int wakeDescriptor() {
    static const int s_descriptor = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    return s_descriptor;
}

} // namespace

struct X11Wait::Connection {
    const XLib& x;
    Display* display;
};

std::unique_ptr<X11Wait> X11Wait::open(SDL_Window* window) {
    const auto found = findX11Window(window);
    if (!found || wakeDescriptor() < 0)
        return nullptr;
    return std::unique_ptr<X11Wait>(new X11Wait(std::make_unique<Connection>(Connection{found->x, found->display})));
}

X11Wait::X11Wait(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {}

X11Wait::~X11Wait() = default;

bool X11Wait::waitFor(std::chrono::milliseconds time) const {
    const auto& [x, display] = *m_connection;
    // The requests still in Xlib's buffer go out before the sleep, as SDL's wait sends them. Xlib's flush may read
    // events as it does so, which the check below then finds.
    flushRequests(x, display);
    // What has been read from the socket already would never make it readable.
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE || x.eventsQueued(display, QueuedAlready) > 0)
        return true;
    std::array descriptors{pollfd{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0},
                           pollfd{.fd = wakeDescriptor(), .events = POLLIN, .revents = 0}};
    const int ready = poll(descriptors.data(), descriptors.size(), static_cast<int>(time.count()));
    if (ready > 0 && (descriptors[1].revents & POLLIN) != 0) {
        uint64_t wakes = 0;
        (void)read(wakeDescriptor(), &wakes, sizeof wakes);
    }
    // A signal also ends the sleep, and SDL turns one into an event when it next reads its events.
    return ready != 0;
}

void X11Wait::wake() {
    const uint64_t one = 1;
    (void)write(wakeDescriptor(), &one, sizeof one);
}

} // namespace engine
