#include "engine/app/x11/X11Output.h"

#include "engine/base/SharedLibrary.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>

namespace engine {

namespace {

/// The functions of libX11 that the output calls. SDL has opened the library already when its window is on an X
/// server, so finding it again costs nothing.
struct XLib {
    decltype(&XGetWindowAttributes) getWindowAttributes = nullptr;
    decltype(&XCreateGC) createGc = nullptr;
    decltype(&XFreeGC) freeGc = nullptr;
    decltype(&XCreateImage) createImage = nullptr;
    decltype(&XPutImage) putImage = nullptr;
    decltype(&XFlush) flush = nullptr;
};

const XLib* openXLib() {
    return loadFunctions<XLib>("libX11.so.6", [](const SharedLibrary& library, XLib& x) {
        return library.find(x.getWindowAttributes, "XGetWindowAttributes") && library.find(x.createGc, "XCreateGC") &&
               library.find(x.freeGc, "XFreeGC") && library.find(x.createImage, "XCreateImage") &&
               library.find(x.putImage, "XPutImage") && library.find(x.flush, "XFlush");
    });
}

constexpr int kBitsPerPixel = 32;
constexpr int kBytesPerPixel = kBitsPerPixel / 8;

} // namespace

struct X11Output::Connection {
    const XLib& x;
    Display* display;
    ::Window window;
    Visual* visual;
    int depth;
    GC gc;

    /// An image over the pixels given, which stay their owner's: `release` leaves them be.
    [[nodiscard]] XImage* describe(char* pixels, int width, int height) const {
        return x.createImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, pixels,
                             static_cast<unsigned>(width), static_cast<unsigned>(height), kBitsPerPixel,
                             width * kBytesPerPixel);
    }
    static void release(XImage* image) {
        image->data = nullptr;
        XDestroyImage(image);
    }
    /// Whether a pixel of the server is 0xAARRGGBB in this machine's order, as one of an `Image` is.
    [[nodiscard]] bool takesImagePixels() const {
        XImage* probe = describe(nullptr, 1, 1);
        if (!probe)
            return false;
        const bool same = probe->bits_per_pixel == kBitsPerPixel &&
                          (probe->byte_order == LSBFirst) == (std::endian::native == std::endian::little) &&
                          visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 && visual->blue_mask == 0xff;
        release(probe);
        return same;
    }
};

std::unique_ptr<X11Output> X11Output::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    const XLib* x = openXLib();
    XWindowAttributes attributes{};
    if (!x || x->getWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0)
        return nullptr;
    auto connection = std::make_unique<Connection>(
        Connection{*x, info.info.x11.display, info.info.x11.window, attributes.visual, attributes.depth, nullptr});
    if (!connection->takesImagePixels())
        return nullptr;
    connection->gc = x->createGc(connection->display, connection->window, 0, nullptr);
    if (!connection->gc)
        return nullptr;
    return std::unique_ptr<X11Output>(new X11Output(std::move(connection)));
}

X11Output::X11Output(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {}

X11Output::~X11Output() {
    m_connection->x.freeGc(m_connection->display, m_connection->gc);
}

void X11Output::send(const Image& picture, std::span<const PixelRect> parts) {
    const Connection& connection = *m_connection;
    // Xlib only reads the pixels that an image describes, though its type lets it write them.
    auto* pixels = const_cast<char*>(reinterpret_cast<const char*>(picture.row(0)));
    XImage* image = connection.describe(pixels, picture.getWidth(), picture.getHeight());
    if (!image)
        return;
    for (const PixelRect& part : parts) {
        connection.x.putImage(connection.display, connection.window, connection.gc, image, part.x, part.y, part.x,
                              part.y, static_cast<unsigned>(part.width), static_cast<unsigned>(part.height));
    }
    Connection::release(image);
    connection.x.flush(connection.display);
}

} // namespace engine
