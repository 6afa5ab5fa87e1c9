#pragma once

#include <netinet/in.h>

#include <string>

namespace qel {

/// Tells the addresses of private IPv4 networks from all others, loopback included.
class IPUtil {
public:
    [[nodiscard]] static bool isPrivateIp(const std::string& dottedQuad);
    [[nodiscard]] static bool isPrivateIp(in_addr address);
};

} // namespace qel
