#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// The bytes of a file. Empty stands for a file that is missing, unreadable or empty.
using Data = std::vector<std::uint8_t>;

} // namespace engine
