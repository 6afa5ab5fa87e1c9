#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {

enum class FontWeight { Regular, Bold, Black };

/// For each weight, the files of the installed fonts: Lato's first, then those that add characters to it.
[[nodiscard]] std::array<std::vector<std::string>, 3> findSystemFonts();
/// Starts finding them on another thread, so that findSystemFonts only waits for the rest.
void prefetchSystemFonts();

} // namespace engine
