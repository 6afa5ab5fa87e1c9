#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace engine::layout {

/// A line of a layout file.
struct Location {
    std::string file;
    int line = 0;

    bool operator==(const Location&) const = default;
};

/// A mistake in a layout file; its message begins with the file and the line. It never leaves the loader.
class LayoutError : public std::runtime_error {
public:
    template <typename... Args>
    LayoutError(const Location& where, fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(
              fmt::format("{}:{}: {}", where.file, where.line, fmt::format(format, std::forward<Args>(args)...))) {}
};

} // namespace engine::layout
