#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a text; each byte that is not part of one becomes U+FFFD.
[[nodiscard]] std::u32string toUtf32(std::string_view utf8);
[[nodiscard]] std::string toUtf8(std::u32string_view characters);

} // namespace engine
