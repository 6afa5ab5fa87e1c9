#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <span>

struct SDL_Window;

namespace engine {

/// Sends parts of a picture in memory straight to a window of an X server. SDL's own update of a window's surface waits
/// for the server after each one, and that round trip costs more processor time than the copy of a few small parts;
/// these requests go out without waiting, each after the last, so that one sent before a later update of SDL's is
/// never drawn over it. A server on this machine reads the parts from memory shared with it, which a painter may paint
/// into, so that a part of any size costs no copy at all; one elsewhere gets their pixels through the socket.
class X11Output {
public:
    /// Null unless the window is one of an X server that lays its pixels out as an `Image` does and libX11 is there.
    [[nodiscard]] static std::unique_ptr<X11Output> open(SDL_Window* window);
    ~X11Output();
    X11Output(const X11Output&) = delete;
    X11Output& operator=(const X11Output&) = delete;

    /// Sends each part of the picture to the same place in the window, which has the picture's size.
    void send(const Image& picture, std::span<const PixelRect> parts);
    /// A picture of that size in the memory shared with the server, so that painting into it and sending its parts
    /// copies nothing; it holds what was painted into it last. Null where no memory is shared.
    [[nodiscard]] Image* getSharedPicture(int width, int height);
    /// Whether the server reads the parts from shared memory, so that large ones cost no more to send than SDL's
    /// update.
    [[nodiscard]] bool sharesMemory() const { return m_shared != nullptr; }

private:
    struct Connection;
    class SharedImage;

    explicit X11Output(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<SharedImage> m_shared;
};

} // namespace engine
