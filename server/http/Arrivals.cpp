/*
 * Keeps a set of ports per address, which one mutex guards, so that several threads can enter and
 * leave.
 */
#include "server/http/Arrivals.h"

namespace server {

bool Arrivals::enter(const std::string& address, int port) {
    const std::scoped_lock lock(m_mutex);
    std::set<int>& ports = m_ports[address];
    // A port that is already counted passes even at the limit.
    if (ports.size() >= m_limit && !ports.contains(port))
        return false;
    ports.insert(port);
    return true;
}

void Arrivals::leave(const std::string& address, int port) {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_ports.find(address);
    if (found == m_ports.end())
        return;
    found->second.erase(port);
    // Forgets idle addresses, so the map does not keep growing.
    if (found->second.empty())
        m_ports.erase(found);
}

} // namespace server
