/*
 * Opens plain TCP sockets to the local server from a chosen loopback address and exchanges
 * unprocessed bytes over them. The constructor binds and connects, send writes whatever it is
 * given, and the destructor closes the socket. Both isCutOff and awaitStatus consume what they
 * receive, so an answer read by one is lost to the other.
 */
#include "tests/server/RawConnection.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <string>

namespace test {
namespace {

sockaddr_in addressOf(uint32_t host, int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<uint16_t>(port)),
            .sin_addr = {htonl(host)},
            .sin_zero = {}};
}

} // namespace

uint32_t loopback(uint32_t offset) {
    return INADDR_LOOPBACK + offset;
}

RawConnection::RawConnection(int port, uint32_t from) : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the system pick a free one.
    sockaddr_in source = addressOf(from, 0);
    sockaddr_in server = addressOf(INADDR_LOOPBACK, port);
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): the sockets interface takes any address this way.
    EXPECT_EQ(::bind(m_socket, reinterpret_cast<sockaddr*>(&source), sizeof source), 0) << errno;
    EXPECT_EQ(::connect(m_socket, reinterpret_cast<sockaddr*>(&server), sizeof server), 0) << errno;
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
}

RawConnection::~RawConnection() {
    ::close(m_socket);
}

void RawConnection::send(std::string_view bytes) const {
    // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE and
    // end the test program.
    static_cast<void>(::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

bool RawConnection::isCutOff() const {
    std::array<char, 4096> bytes{};
    ssize_t received = 0;
    while ((received = ::recv(m_socket, bytes.data(), bytes.size(), MSG_DONTWAIT)) > 0)
        continue;
    // Zero means that the server closed its side; EAGAIN means that the connection is open with
    // nothing left to read.
    return received == 0 || errno != EAGAIN;
}

int RawConnection::awaitStatus(std::chrono::milliseconds patience) const {
    constexpr std::string_view kVersion = "HTTP/1.1 ";
    const auto until = std::chrono::steady_clock::now() + patience;
    std::string answer;
    while (answer.size() < kVersion.size() + 3) {
        // Rounded up, so that a last fraction of a millisecond is still waited for.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd watched{.fd = m_socket, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) <= 0)
            return 0;
        std::array<char, 256> bytes{};
        const ssize_t received = ::recv(m_socket, bytes.data(), bytes.size(), 0);
        if (received <= 0)
            return 0;
        answer.append(bytes.data(), static_cast<std::size_t>(received));
    }
    int status = 0;
    const char* digits = answer.data() + kVersion.size();
    std::from_chars(digits, digits + 3, status);
    return answer.starts_with(kVersion) ? status : 0;
}

std::unique_ptr<RawConnection> beginUpload(int port, uint32_t from) {
    auto upload = std::make_unique<RawConnection>(port, from);
    // Announces 1000 bytes but sends none, leaving the request unfinished for the caller to feed.
    upload->send("POST /dice/gateserver/api HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n");
    return upload;
}

} // namespace test
