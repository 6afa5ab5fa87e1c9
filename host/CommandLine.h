#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace host {

/// How to run the game. What is empty was not given.
struct PlayOptions {
    std::filesystem::path dataDir;
    /// HOST:PORT of another server than the embedded one.
    std::string gate;
    std::optional<engine::Size> size;
    std::optional<uint64_t> seed;
    bool headless = false;
    /// "-" is standard input.
    std::string script;
};

/// How to run the server alone.
struct ServeOptions {
    static constexpr int kDefaultPort = 8470;

    std::filesystem::path dataDir;
    std::string address = "127.0.0.1";
    int port = kDefaultPort;
    std::optional<uint64_t> seed;
};

/// The command line asked for help or was wrong, and has been answered.
struct Exit {
    int status = 0;
};

using Command = std::variant<PlayOptions, ServeOptions, Exit>;

[[nodiscard]] Command parseCommandLine(int count, const char* const* arguments);

/// The data folder for when none is given, below $XDG_DATA_HOME.
[[nodiscard]] std::filesystem::path defaultDataDir(const std::string& name);

} // namespace host
