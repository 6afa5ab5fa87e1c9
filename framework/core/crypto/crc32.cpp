/*
 * Computes the checksum with zlib's crc32_z, which takes a size_t length.
 */
#include "framework/core/crypto/crc32.h"

#include <zlib.h>

namespace qel {

uint32_t crc32::checksum(std::string_view data) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));
}

} // namespace qel
