#pragma once

#include <cstddef>
#include <string_view>

namespace server {

/// Whether the text is well-formed UTF-8 of 1 to `maxCharacters` characters, without control characters and without a
/// blank at either end.
[[nodiscard]] bool isPlainLine(std::string_view text, std::size_t maxCharacters);

} // namespace server
