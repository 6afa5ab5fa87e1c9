#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <string>

namespace server {

/// A connection as the HTTP library reads and writes it, where each request must arrive whole, headers and body,
/// before its deadline: waiting for the bytes of each read alone would let a body that trickles in a byte at a time
/// hold its worker for as long as the sender likes.
class RequestStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    RequestStream(socket_t socket, Clock::duration writeTime);

    /// The peer's numeric address and port.
    [[nodiscard]] const std::string& remoteAddress() const { return m_remoteAddress; }
    [[nodiscard]] int remotePort() const { return m_remotePort; }

    /// Waits that long at most for the first byte of another request; false when none has come.
    [[nodiscard]] bool awaitRequest(Clock::duration idleTime);
    /// From now on the reads of the request fail once that time has passed, or once it has read that many bytes: a
    /// request line or header that never ends would otherwise grow in memory for as long as the time lasts.
    void startRequest(Clock::duration time, std::size_t size) {
        m_deadline = Clock::now() + time;
        m_left = size;
    }

    [[nodiscard]] bool is_readable() const override;
    [[nodiscard]] bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    [[nodiscard]] socket_t socket() const override { return m_socket; }

private:
    static constexpr std::size_t kBufferSize = 4096;

    [[nodiscard]] bool isBuffered() const { return m_begin < m_end; }

    socket_t m_socket;
    Clock::duration m_writeTime;
    Clock::time_point m_deadline = Clock::now();
    std::size_t m_left = 0;
    std::string m_remoteAddress;
    int m_remotePort = 0;
    // The library reads a request's lines a byte at a time.
    std::array<char, kBufferSize> m_buffer{};
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
};

} // namespace server
