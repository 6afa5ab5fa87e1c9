#include "host/device/x11/BoxCentring.h"

#include "engine/base/SharedLibrary.h"

#include <SDL_syswm.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace host {
namespace {

/// The functions of libxcb that the watch calls. Unlike Xlib, XCB gives an error of the server, such as a box that
/// closed meanwhile, to the request that caused it instead of to a handler of the whole process, and may serve several
/// threads. SDL's window has loaded the library already.
struct Xcb {
    decltype(&xcb_connect) connect = nullptr;
    decltype(&xcb_disconnect) disconnect = nullptr;
    decltype(&xcb_connection_has_error) hasError = nullptr;
    decltype(&xcb_get_file_descriptor) fileDescriptor = nullptr;
    decltype(&xcb_poll_for_event) pollForEvent = nullptr;
    decltype(&xcb_flush) flush = nullptr;
    decltype(&xcb_change_window_attributes) changeWindowAttributes = nullptr;
    decltype(&xcb_configure_window) configureWindow = nullptr;
    decltype(&xcb_get_geometry) getGeometry = nullptr;
    decltype(&xcb_get_geometry_reply) getGeometryReply = nullptr;
    decltype(&xcb_translate_coordinates) translateCoordinates = nullptr;
    decltype(&xcb_translate_coordinates_reply) translateCoordinatesReply = nullptr;
    decltype(&xcb_get_property) getProperty = nullptr;
    decltype(&xcb_get_property_reply) getPropertyReply = nullptr;
    decltype(&xcb_get_property_value) getPropertyValue = nullptr;
};

const Xcb* openXcb() {
    return engine::loadFunctions<Xcb>("libxcb.so.1", [](const engine::SharedLibrary& library, Xcb& xcb) {
        return library.find(xcb.connect, "xcb_connect") && library.find(xcb.disconnect, "xcb_disconnect") &&
               library.find(xcb.hasError, "xcb_connection_has_error") &&
               library.find(xcb.fileDescriptor, "xcb_get_file_descriptor") &&
               library.find(xcb.pollForEvent, "xcb_poll_for_event") && library.find(xcb.flush, "xcb_flush") &&
               library.find(xcb.changeWindowAttributes, "xcb_change_window_attributes") &&
               library.find(xcb.configureWindow, "xcb_configure_window") &&
               library.find(xcb.getGeometry, "xcb_get_geometry") &&
               library.find(xcb.getGeometryReply, "xcb_get_geometry_reply") &&
               library.find(xcb.translateCoordinates, "xcb_translate_coordinates") &&
               library.find(xcb.translateCoordinatesReply, "xcb_translate_coordinates_reply") &&
               library.find(xcb.getProperty, "xcb_get_property") &&
               library.find(xcb.getPropertyReply, "xcb_get_property_reply") &&
               library.find(xcb.getPropertyValue, "xcb_get_property_value");
    });
}

/// XCB allocates each reply, event and error with malloc.
struct FreeWithFree {
    void operator()(void* block) const { std::free(block); } // NOLINT(cppcoreguidelines-no-malloc): this is the owner
};
template <typename T>
using Allocated = std::unique_ptr<T, FreeWithFree>;

/// The reply to a request, or null when the server refused it.
template <typename Reply, typename Cookie>
Allocated<Reply> replyTo(Reply* (*read)(xcb_connection_t*, Cookie, xcb_generic_error_t**), xcb_connection_t* connection,
                         Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    Allocated<Reply> reply(read(connection, cookie, &error));
    const Allocated<xcb_generic_error_t> refusal(error);
    return reply;
}

} // namespace

SDL_Point centredOver(const SDL_Rect& window, int boxWidth, int boxHeight, const SDL_Rect& screen) {
    const auto place = [](int start, int length, int box, int screenStart, int screenLength) {
        const int centred = start + (length - box) / 2;
        return std::max(screenStart, std::min(centred, screenStart + screenLength - box));
    };
    return {place(window.x, window.w, boxWidth, screen.x, screen.w),
            place(window.y, window.h, boxHeight, screen.y, screen.h)};
}

/// A connection of its own, on a thread of its own, since the main thread waits in SDL's box, which has its own too.
/// It hears of each window that shows on the screen itself, which a window manager's frames hide from it.
class BoxCentring::Watch {
public:
    [[nodiscard]] static std::unique_ptr<Watch> open(SDL_Window* window) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        const Xcb* xcb = openXcb();
        if (!window || !xcb || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
            return nullptr;
        auto watch = std::make_unique<Watch>(*xcb, DisplayString(info.info.x11.display),
                                             static_cast<xcb_window_t>(info.info.x11.window));
        if (!watch->listen())
            return nullptr;
        watch->m_thread = std::thread([&watch = *watch] { watch.centreTheBox(); });
        return watch;
    }

    /// Connects only; `open` has it listen and starts its thread.
    Watch(const Xcb& xcb, const char* display, xcb_window_t window)
        : m_xcb(xcb), m_connection(xcb.connect(display, nullptr)), m_window(window), m_stop(eventfd(0, EFD_CLOEXEC)) {}
    ~Watch() {
        if (m_thread.joinable()) {
            const uint64_t one = 1;
            (void)write(m_stop, &one, sizeof one);
            m_thread.join();
        }
        if (m_stop >= 0)
            close(m_stop);
        m_xcb.disconnect(m_connection);
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    /// Asks for the windows that show on the screen, and is told before the box can show.
    [[nodiscard]] bool listen() {
        if (m_xcb.hasError(m_connection) != 0 || m_stop < 0)
            return false;
        const auto window = geometryOf(m_window);
        if (!window)
            return false;
        m_root = window->root;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        m_xcb.changeWindowAttributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
        // Answered only once the server has taken the request before it.
        return geometryOf(m_root) != nullptr;
    }

    void centreTheBox() {
        std::array waits{pollfd{.fd = m_xcb.fileDescriptor(m_connection), .events = POLLIN, .revents = 0},
                         pollfd{.fd = m_stop, .events = POLLIN, .revents = 0}};
        for (;;) {
            // Replies read events ahead, which would never make the socket readable.
            while (const Allocated<xcb_generic_event_t> event{m_xcb.pollForEvent(m_connection)}) {
                constexpr uint8_t kSentFlag = 0x80;
                if ((event->response_type & ~kSentFlag) != XCB_MAP_NOTIFY)
                    continue;
                const xcb_window_t shown = reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->window;
                if (shown != m_window && isBoxOfTheWindow(shown))
                    return centre(shown);
            }
            if (m_xcb.hasError(m_connection) != 0)
                return;
            if (poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR)
                return;
            if ((waits[1].revents & POLLIN) != 0)
                return;
        }
    }

    [[nodiscard]] bool isBoxOfTheWindow(xcb_window_t shown) const {
        const auto cookie = m_xcb.getProperty(m_connection, 0, shown, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
        const auto property = replyTo(m_xcb.getPropertyReply, m_connection, cookie);
        return property && property->format == 32 && property->value_len == 1 &&
               *static_cast<const xcb_window_t*>(m_xcb.getPropertyValue(property.get())) == m_window;
    }

    void centre(xcb_window_t box) const {
        const auto boxGeometry = geometryOf(box);
        const auto window = geometryOf(m_window);
        const auto screen = geometryOf(m_root);
        const auto origin = replyTo(m_xcb.translateCoordinatesReply, m_connection,
                                    m_xcb.translateCoordinates(m_connection, m_window, m_root, 0, 0));
        if (!boxGeometry || !window || !screen || !origin)
            return;
        const int border = 2 * boxGeometry->border_width;
        const SDL_Point place =
            centredOver({origin->dst_x, origin->dst_y, window->width, window->height}, boxGeometry->width + border,
                        boxGeometry->height + border, {0, 0, screen->width, screen->height});
        // The server reads each value as a coordinate of 16 bits with its sign.
        const std::array values{static_cast<uint32_t>(place.x), static_cast<uint32_t>(place.y)};
        m_xcb.configureWindow(m_connection, box, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values.data());
        m_xcb.flush(m_connection);
    }

    [[nodiscard]] Allocated<xcb_get_geometry_reply_t> geometryOf(xcb_window_t window) const {
        return replyTo(m_xcb.getGeometryReply, m_connection, m_xcb.getGeometry(m_connection, window));
    }

    const Xcb& m_xcb;
    xcb_connection_t* m_connection;
    xcb_window_t m_window;
    xcb_window_t m_root = 0;
    int m_stop;
    std::thread m_thread;
};

BoxCentring::BoxCentring(SDL_Window* window) : m_watch(Watch::open(window)) {}

BoxCentring::~BoxCentring() = default;

} // namespace host
