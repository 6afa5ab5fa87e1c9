#pragma once

#include <cstdint>
#include <string_view>

namespace qel {

/// The CRC-32 of IEEE 802.3.
class crc32 {
public:
    [[nodiscard]] static uint32_t checksum(std::string_view data);
};

} // namespace qel
