#pragma once

#include "host/script/ScriptDriver.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace bench {

struct GameOptions {
    std::filesystem::path dataDir;
    /// Headless on the virtual clock, or in real time in a window of the display.
    bool realTime = false;
    std::optional<uint64_t> seed;
};

/// Runs the game in this process, with its Java part and embedded server, as `./play` does, and gives `body` the loop
/// and a script driver to play it with. The game goes to the background and ends when `body` returns.
void withGame(const GameOptions& options, const std::function<void(engine::MainLoop&, host::ScriptDriver&)>& body);

/// Waits for the hub and closes whatever greets the player there.
void reachQuietHub(host::ScriptDriver& driver);

/// Runs a command of the driver, and throws with the command when it fails.
void run(host::ScriptDriver& driver, const std::string& command);

} // namespace bench
