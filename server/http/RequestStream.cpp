/*
 * Feeds the HTTP library from a socket through one buffer and bounds each wait with poll. Reads
 * draw on the deadline and the byte allowance that startRequest sets; the allowance begins at
 * zero, so read fails until startRequest has been called. Writes ignore both and get a fresh wait
 * on each call.
 */
#include "server/http/RequestStream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace server {
namespace {

using Clock = RequestStream::Clock;

/// Whether the socket is ready for the events, or has failed, before that time.
bool waitFor(socket_t socket, short events, Clock::time_point until) {
    // A signal can interrupt poll, so the time left is worked out anew on each round and
    // interruptions do not lengthen the wait.
    for (;;) {
        // Rounded up, so that 0.4 ms left still polls for 1 ms instead of counting as no time at
        // all.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd watched{.fd = socket, .events = events, .revents = 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

using AddressOf = int (*)(int, sockaddr*, socklen_t*);

// Leaves ip and port as they were when either lookup fails, so the constructor's remote address
// then stays empty and its port 0.
void describe(socket_t socket, AddressOf addressOf, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the sockets interface takes any address this way.
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if (addressOf(socket, any, &length) != 0 || ::getnameinfo(any, length, host.data(), host.size(), service.data(),
                                                              service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host.data();
    port = std::atoi(service.data());
}

} // namespace

RequestStream::RequestStream(socket_t socket, Clock::duration writeTime) : m_socket(socket), m_writeTime(writeTime) {
    describe(m_socket, ::getpeername, m_remoteAddress, m_remotePort);
}

// Bytes of the next request may have come in with the last one. They are in the buffer already,
// where poll would not see them.
bool RequestStream::awaitRequest(Clock::duration idleTime) {
    return isBuffered() || waitFor(m_socket, POLLIN, Clock::now() + idleTime);
}

bool RequestStream::is_readable() const {
    return isBuffered() || waitFor(m_socket, POLLIN, m_deadline);
}

bool RequestStream::is_writable() const {
    return waitFor(m_socket, POLLOUT, Clock::now() + m_writeTime);
}

ssize_t RequestStream::read(char* bytes, size_t size) {
    if (m_left == 0)
        return -1;
    if (!isBuffered()) {
        if (!is_readable())
            return -1;
        ssize_t received = 0;
        do {
            received = ::recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
        } while (received < 0 && errno == EINTR);
        // Zero, the end of the connection, is passed on as it is, apart from the -1 of a failure.
        if (received <= 0)
            return received;
        m_begin = 0;
        m_end = static_cast<std::size_t>(received);
    }
    // With 300 bytes buffered, 100 left of the allowance and 4096 asked for, this gives 100, and
    // the next read fails.
    const std::size_t count = std::min({size, m_end - m_begin, m_left});
    std::memcpy(bytes, m_buffer.data() + m_begin, count);
    m_begin += count;
    m_left -= count;
    return static_cast<ssize_t>(count);
}

ssize_t RequestStream::write(const char* bytes, size_t size) {
    if (!is_writable())
        return -1;
    ssize_t sent = 0;
    do {
        // Without MSG_NOSIGNAL, sending to a connection that the peer has closed would raise
        // SIGPIPE, which by default ends the process.
        sent = ::send(m_socket, bytes, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = m_remoteAddress;
    port = m_remotePort;
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
    describe(m_socket, ::getsockname, ip, port);
}

} // namespace server
