#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

namespace test {

/// The address 127.0.0.1 + offset, one of the many on which this machine's loopback answers.
[[nodiscard]] uint32_t loopback(uint32_t offset);

/// A connection to a server on loopback from one of this machine's addresses, which sends bytes as they stand: a
/// client that the usual libraries would not be.
class RawConnection {
public:
    RawConnection(int port, uint32_t from);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void send(std::string_view bytes) const;
    /// Whether the server has closed the connection, after any answer.
    [[nodiscard]] bool isCutOff() const;
    /// The status of the answer that begins within that time; 0 when none does, or the connection ends first.
    [[nodiscard]] int awaitStatus(std::chrono::milliseconds patience) const;

private:
    int m_socket;
};

/// Opens a connection from that address and sends the headers of a post whose 1000 bytes of body are still to come.
[[nodiscard]] std::unique_ptr<RawConnection> beginUpload(int port, uint32_t from);

} // namespace test
