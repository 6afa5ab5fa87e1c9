#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace server {

/// The requests that are on their way in, by the address that sends them. A request that trickles in holds a worker
/// for as long as it takes, so one address may have only so many arriving at once.
class Arrivals {
public:
    explicit Arrivals(std::size_t limitPerAddress) : m_limit(limitPerAddress) {}

    /// Counts a request that the connection from that address and port begins to send; false, counting nothing, when
    /// the address already sends as many as it may.
    [[nodiscard]] bool enter(const std::string& address, int port);
    /// The connection's request has arrived whole, or the connection has ended. Once is enough.
    void leave(const std::string& address, int port);

private:
    const std::size_t m_limit;
    std::mutex m_mutex;
    std::map<std::string, std::set<int>, std::less<>> m_ports;
};

} // namespace server
