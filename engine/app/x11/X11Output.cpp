#include "engine/app/x11/X11Output.h"

#include "engine/app/x11/XLib.h"
#include "engine/base/SharedLibrary.h"

#include <X11/Xlib-xcb.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <xcb/shm.h>

#include <bit>
#include <cstring>
#include <optional>

namespace engine {

namespace {

/// The functions of libXext that share memory with the server. SDL has opened this library too.
struct XShm {
    decltype(&XShmQueryExtension) queryExtension = nullptr;
    decltype(&XShmCreateImage) createImage = nullptr;
    decltype(&XShmAttach) attach = nullptr;
    decltype(&XShmDetach) detach = nullptr;
    decltype(&XShmPutImage) putImage = nullptr;
};

const XShm* openXShm() {
    return loadFunctions<XShm>("libXext.so.6", [](const SharedLibrary& library, XShm& shm) {
        return library.find(shm.queryExtension, "XShmQueryExtension") &&
               library.find(shm.createImage, "XShmCreateImage") && library.find(shm.attach, "XShmAttach") &&
               library.find(shm.detach, "XShmDetach") && library.find(shm.putImage, "XShmPutImage");
    });
}

/// The functions of XCB, the library under Xlib, that draw from a shared picture and send the request. Xlib's own
/// flush also reads the server's socket, mostly for nothing, which costs a still window more than the request; XCB
/// sends alone.
struct Xcb {
    decltype(&XGetXCBConnection) connectionOf = nullptr;
    decltype(&xcb_shm_put_image) putImage = nullptr;
    decltype(&xcb_flush) flush = nullptr;
    decltype(&xcb_total_read) totalRead = nullptr;
};

const Xcb* openXcb() {
    return loadFunctions<Xcb>("libxcb-shm.so.0", [](const SharedLibrary& shm, Xcb& xcb) {
        static const SharedLibrary s_core("libxcb.so.1");
        static const SharedLibrary s_underXlib("libX11-xcb.so.1");
        return shm.find(xcb.putImage, "xcb_shm_put_image") && s_core.find(xcb.flush, "xcb_flush") &&
               s_core.find(xcb.totalRead, "xcb_total_read") && s_underXlib.find(xcb.connectionOf, "XGetXCBConnection");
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
    [[nodiscard]] XImage* describe(const Image& picture) const {
        // Xlib only reads the pixels that an image describes, though its type lets it write them.
        auto* pixels = const_cast<char*>(reinterpret_cast<const char*>(picture.row(0)));
        return describe(pixels, picture.getWidth(), picture.getHeight());
    }
    static void release(XImage* image) {
        image->data = nullptr;
        XDestroyImage(image);
    }
    /// The server's answer to all that was sent, with any error that it reports counted instead of ending the process,
    /// as Xlib's own handler would.
    [[nodiscard]] bool syncWithoutErrors() const {
        static int s_errors = 0;
        s_errors = 0;
        const auto previous = x.setErrorHandler([](Display*, XErrorEvent*) {
            ++s_errors;
            return 0;
        });
        x.sync(display, False);
        x.setErrorHandler(previous);
        return s_errors == 0;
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

/// A picture in memory that the server reads itself: a request then carries only where to draw from it, where one of
/// `XPutImage` carries every pixel through the socket. Only a server on this machine can share memory, and one may
/// refuse; `create` then gives null.
class X11Output::SharedImage {
public:
    [[nodiscard]] static std::unique_ptr<SharedImage> create(const Connection& connection, int width, int height) {
        const XShm* shm = openXShm();
        if (!shm || !shm->queryExtension(connection.display))
            return nullptr;
        auto shared = std::unique_ptr<SharedImage>(new SharedImage(connection, *shm));
        shared->m_image =
            shm->createImage(connection.display, connection.visual, static_cast<unsigned>(connection.depth), ZPixmap,
                             nullptr, &shared->m_segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
        if (!shared->m_image || shared->m_image->bits_per_pixel != kBitsPerPixel)
            return nullptr;
        // Readable by this user alone; the segment goes once both ends let go of it.
        shared->m_segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(shared->m_image->bytes_per_line) * height,
                                         IPC_CREAT | S_IRUSR | S_IWUSR);
        if (shared->m_segment.shmid < 0)
            return nullptr;
        void* memory = shmat(shared->m_segment.shmid, nullptr, 0);
        shmctl(shared->m_segment.shmid, IPC_RMID, nullptr);
        if (memory == reinterpret_cast<void*>(-1)) // NOLINT(performance-no-int-to-ptr)
            return nullptr;
        shared->m_segment.shmaddr = shared->m_image->data = static_cast<char*>(memory);
        shared->m_segment.readOnly = False;
        // A server elsewhere reports the segment missing only in its answer.
        shared->m_attached = shm->attach(connection.display, &shared->m_segment) != 0 && connection.syncWithoutErrors();
        if (!shared->m_attached)
            return nullptr;
        return shared;
    }
    ~SharedImage() {
        if (m_attached) {
            m_shm.detach(m_connection.display, &m_segment);
            m_connection.x.sync(m_connection.display, False);
        }
        if (m_segment.shmaddr)
            shmdt(m_segment.shmaddr);
        if (m_image)
            Connection::release(m_image);
    }
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    [[nodiscard]] bool fits(int width, int height) const {
        return m_image->width == width && m_image->height == height;
    }
    [[nodiscard]] bool fits(const Image& picture) const { return fits(picture.getWidth(), picture.getHeight()); }

    /// The shared pixels as a picture, where their rows lie as an `Image`'s do.
    [[nodiscard]] Image* getPicture() {
        if (m_image->bytes_per_line != m_image->width * kBytesPerPixel)
            return nullptr;
        if (!m_picture)
            m_picture = Image::over(reinterpret_cast<uint32_t*>(m_image->data), m_image->width, m_image->height);
        return &*m_picture;
    }

    /// Copies the part of the picture, which the image fits, unless it is the image's own, and asks the server to draw
    /// it from there.
    void send(const Image& picture, const PixelRect& part) {
        const size_t rowBytes = static_cast<size_t>(part.width) * kBytesPerPixel;
        const bool isShared = m_picture && picture.row(0) == m_picture->row(0);
        for (int y = part.y; !isShared && y < part.y + part.height; ++y)
            std::memcpy(m_image->data + static_cast<ptrdiff_t>(y) * m_image->bytes_per_line +
                            static_cast<ptrdiff_t>(part.x) * kBytesPerPixel,
                        picture.row(y) + part.x, rowBytes);
        if (m_xcb) {
            m_xcb->putImage(m_xcbConnection, m_connection.window, m_gcontext, static_cast<uint16_t>(m_image->width),
                            static_cast<uint16_t>(m_image->height), static_cast<uint16_t>(part.x),
                            static_cast<uint16_t>(part.y), static_cast<uint16_t>(part.width),
                            static_cast<uint16_t>(part.height), static_cast<int16_t>(part.x),
                            static_cast<int16_t>(part.y), static_cast<uint8_t>(m_connection.depth),
                            XCB_IMAGE_FORMAT_Z_PIXMAP, 0, static_cast<xcb_shm_seg_t>(m_segment.shmseg), 0);
        } else {
            m_shm.putImage(m_connection.display, m_connection.window, m_connection.gc, m_image, part.x, part.y, part.x,
                           part.y, static_cast<unsigned>(part.width), static_cast<unsigned>(part.height), False);
        }
    }
    /// Sends the requests made since the last flush.
    void flush() {
        if (!m_xcb)
            return flushRequests(m_connection.x, m_connection.display);
        const uint64_t readBefore = m_xcb->totalRead(m_xcbConnection);
        m_xcb->flush(m_xcbConnection);
        // XCB reads whatever the server has sent as it writes, and keeps it where Xlib, and so the wait for events,
        // finds it only when Xlib reads the socket itself.
        if (m_xcb->totalRead(m_xcbConnection) != readBefore)
            (void)m_connection.x.eventsQueued(m_connection.display, QueuedAfterReading);
        markRequestsSent(m_connection.x, m_connection.display);
    }

private:
    SharedImage(const Connection& connection, const XShm& shm)
        : m_connection(connection), m_shm(shm), m_xcb(openXcb()),
          m_xcbConnection(m_xcb ? m_xcb->connectionOf(connection.display) : nullptr),
          m_gcontext(static_cast<xcb_gcontext_t>(connection.x.gcontextFromGc(connection.gc))) {
        if (!m_xcbConnection)
            m_xcb = nullptr;
    }

    const Connection& m_connection;
    const XShm& m_shm;
    /// Null where XCB's libraries are missing: Xlib sends the requests then.
    const Xcb* m_xcb;
    xcb_connection_t* m_xcbConnection;
    /// The connection's context of drawing, as the server knows it.
    xcb_gcontext_t m_gcontext;
    XShmSegmentInfo m_segment{};
    XImage* m_image = nullptr;
    std::optional<Image> m_picture;
    bool m_attached = false;
};

std::unique_ptr<X11Output> X11Output::open(SDL_Window* window) {
    const auto found = findX11Window(window);
    XWindowAttributes attributes{};
    if (!found || found->x.getWindowAttributes(found->display, found->window, &attributes) == 0)
        return nullptr;
    auto connection = std::make_unique<Connection>(
        Connection{found->x, found->display, found->window, attributes.visual, attributes.depth, nullptr});
    if (!connection->takesImagePixels())
        return nullptr;
    connection->gc = found->x.createGc(connection->display, connection->window, 0, nullptr);
    if (!connection->gc)
        return nullptr;
    auto output = std::unique_ptr<X11Output>(new X11Output(std::move(connection)));
    output->m_shared = SharedImage::create(*output->m_connection, attributes.width, attributes.height);
    return output;
}

X11Output::X11Output(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {}

X11Output::~X11Output() {
    m_shared.reset();
    m_connection->x.freeGc(m_connection->display, m_connection->gc);
}

Image* X11Output::getSharedPicture(int width, int height) {
    if (m_shared && !m_shared->fits(width, height))
        m_shared = SharedImage::create(*m_connection, width, height);
    return m_shared ? m_shared->getPicture() : nullptr;
}

void X11Output::send(const Image& picture, std::span<const PixelRect> parts) {
    const Connection& connection = *m_connection;
    // A window's new size comes with a picture of that size.
    if (m_shared && !m_shared->fits(picture))
        m_shared = SharedImage::create(connection, picture.getWidth(), picture.getHeight());
    if (m_shared) {
        for (const PixelRect& part : parts)
            m_shared->send(picture, part);
        return m_shared->flush();
    }
    if (XImage* image = connection.describe(picture)) {
        for (const PixelRect& part : parts) {
            connection.x.putImage(connection.display, connection.window, connection.gc, image, part.x, part.y, part.x,
                                  part.y, static_cast<unsigned>(part.width), static_cast<unsigned>(part.height));
        }
        Connection::release(image);
    }
    flushRequests(connection.x, connection.display);
}

} // namespace engine
