#pragma once

#include "engine/layout/format/LayoutError.h"

#include <string_view>
#include <vector>

namespace engine::layout {

/// A line of a layout file, cut into words, with the lines that are indented under it.
struct Line {
    Location location;
    std::vector<std::string> words;
    std::vector<Line> children;
};

/// The unindented lines of a file, without comments and with continued lines joined.
[[nodiscard]] std::vector<Line> readOutline(const std::string& file, std::string_view text);

/// Cuts a text at every separator that stands outside quotes and brackets, and drops empty pieces.
[[nodiscard]] std::vector<std::string> splitOutside(std::string_view text, char separator, const Location& where);

[[nodiscard]] bool isQuoted(std::string_view word);
/// The text that a word stands for: without its quotes, and with its escapes resolved.
[[nodiscard]] std::string unquote(std::string_view word);

} // namespace engine::layout
