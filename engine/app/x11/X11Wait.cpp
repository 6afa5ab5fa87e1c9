#include "engine/app/x11/X11Wait.h"

#include "engine/app/x11/XLib.h"

#include <SDL_events.h>
#include <sys/epoll.h>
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
    /// The server's socket and the wake, watched for as long as the window lives: a set that the system keeps costs a
    /// wake less than one handed to it, and looked up, anew on each sleep.
    int watched = -1;

    Connection(const XLib& xlib, Display* server) : x(xlib), display(server) {}
    ~Connection() {
        if (watched >= 0)
            close(watched);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    [[nodiscard]] bool watch(int descriptor) const {
        epoll_event event{.events = EPOLLIN, .data = {.fd = descriptor}};
        return epoll_ctl(watched, EPOLL_CTL_ADD, descriptor, &event) == 0;
    }
};

std::unique_ptr<X11Wait> X11Wait::open(SDL_Window* window) {
    const auto found = findX11Window(window);
    if (!found || wakeDescriptor() < 0)
        return nullptr;
    auto connection = std::make_unique<Connection>(found->x, found->display);
    connection->watched = epoll_create1(EPOLL_CLOEXEC);
    if (connection->watched < 0 || !connection->watch(ConnectionNumber(found->display)) ||
        !connection->watch(wakeDescriptor()))
        return nullptr;
    return std::unique_ptr<X11Wait>(new X11Wait(std::move(connection)));
}

X11Wait::X11Wait(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {}

X11Wait::~X11Wait() = default;

bool X11Wait::waitFor(std::chrono::milliseconds time) const {
    const XLib& x = m_connection->x;
    Display* display = m_connection->display;
    // The requests still in Xlib's buffer go out before the sleep, as SDL's wait sends them. Xlib's flush may read
    // events as it does so, which the check below then finds.
    flushRequests(x, display);
    // What has been read from the socket already would never make it readable.
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE || x.eventsQueued(display, QueuedAlready) > 0)
        return true;
    std::array<epoll_event, 2> events{};
    const int ready = epoll_wait(m_connection->watched, events.data(), events.size(), static_cast<int>(time.count()));
    for (int index = 0; index < ready; ++index) {
        if (events[static_cast<size_t>(index)].data.fd == wakeDescriptor()) {
            uint64_t wakes = 0;
            (void)read(wakeDescriptor(), &wakes, sizeof wakes);
        }
    }
    // A signal also ends the sleep, and SDL turns one into an event when it next reads its events.
    return ready != 0;
}

void X11Wait::wake() {
    const uint64_t one = 1;
    (void)write(wakeDescriptor(), &one, sizeof one);
}

} // namespace engine
