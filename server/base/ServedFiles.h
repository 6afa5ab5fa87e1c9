#pragma once

#include <optional>
#include <string_view>

namespace server {

/// A file of the rendered assets/server/, or "game.json". The build embeds them all, with tools/embed-files.
[[nodiscard]] std::optional<std::string_view> findServedFile(std::string_view path);

} // namespace server
