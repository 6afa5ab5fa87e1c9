#pragma once

#include <string>
#include <vector>

namespace host {

/// What the Java part asks the player.
struct Question {
    static constexpr int kNoAnswer = -1;

    std::string title;
    std::string message;
    /// The first is the default, the last is what Escape chooses.
    std::vector<std::string> buttons;
};

/// Shows a native message box, from the main thread, and gives the index of the chosen button.
[[nodiscard]] int showMessageBox(const Question& question);

} // namespace host
