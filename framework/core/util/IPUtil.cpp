#include "framework/core/util/IPUtil.h"

#include <arpa/inet.h>

#include <algorithm>

namespace qel {
namespace {

struct Network {
    uint32_t address;
    uint32_t mask;
};

constexpr Network kPrivateNetworks[] = {
    {0x0A000000, 0xFF000000}, // 10.0.0.0/8
    {0xAC100000, 0xFFF00000}, // 172.16.0.0/12
    {0xC0A80000, 0xFFFF0000}, // 192.168.0.0/16
};

} // namespace

bool IPUtil::isPrivateIp(const std::string& dottedQuad) {
    in_addr address{};
    return inet_pton(AF_INET, dottedQuad.c_str(), &address) == 1 && isPrivateIp(address);
}

bool IPUtil::isPrivateIp(in_addr address) {
    return std::ranges::any_of(kPrivateNetworks, [bits = ntohl(address.s_addr)](const Network& network) {
        return (bits & network.mask) == network.address;
    });
}

} // namespace qel
