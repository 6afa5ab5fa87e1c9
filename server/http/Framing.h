#pragma once

#include <cstdint>
#include <optional>

struct MHD_Connection;

namespace server {

/// The status that refuses a request, whose headers have arrived, by how it says the length of its body: 400 when
/// it says it in more than one way, or in one that this server does not read, and 413 when the length is above
/// `largestBody`. A proxy in front might read such a body to another end than this server would.
[[nodiscard]] std::optional<int> refusalByFraming(MHD_Connection* connection, uint64_t largestBody);

} // namespace server
