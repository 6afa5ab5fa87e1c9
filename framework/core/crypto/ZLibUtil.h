#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace qel {

/// Raw deflate, without zlib's header and trailer. An empty input fails, and a failure leaves `out` unchanged.
/// `in` may be a view of `out`.
class ZLibUtil {
public:
    static constexpr size_t kAnySize = std::numeric_limits<size_t>::max();

    [[nodiscard]] static bool deflate(std::string_view in, std::string& out);
    /// Ignores bytes after the end of the stream, and fails when the result would exceed `maxSize`.
    [[nodiscard]] static bool inflate(std::string_view in, std::string& out, size_t maxSize = kAnySize);
};

} // namespace qel
