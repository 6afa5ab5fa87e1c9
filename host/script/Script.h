#pragma once

#include "host/script/ScriptDriver.h"

#include <fstream>

namespace host {

/// Commands for the script driver, one a line, from a file or standard input. Empty lines and those that begin with "#"
/// are skipped; every other is answered with one line on standard output.
class Script {
public:
    /// The answers are the driver's protocol for a program that plays; a person who watches a script play wants to hear
    /// only of what went wrong, which the log tells either way.
    enum class Answers { Printed, Unprinted };

    /// The name "-" is standard input. Throws when the file cannot be read.
    explicit Script(std::string name, std::filesystem::path shotFolder = {}, Answers answers = Answers::Printed);

    /// Plays until the script or the game ends. An error ends a file with false; on standard input the next line is
    /// read.
    [[nodiscard]] bool play(engine::MainLoop& loop);

private:
    [[nodiscard]] bool isInteractive() const { return m_name == "-"; }
    [[nodiscard]] bool readLine(Frames& frames, std::string& line);

    std::string m_name;
    std::filesystem::path m_shotFolder;
    Answers m_answers;
    std::ifstream m_file;
};

} // namespace host
