#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

/// Sends the log somewhere else than standard error; an empty sink restores that.
void setLogSink(LogSink sink);

void logLine(std::string_view line);

/// Writes one line to the platform log, from any thread.
template <typename... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine
