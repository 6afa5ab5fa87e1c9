/*
 * Feeds the lines of a file or of standard input to a ScriptDriver until the input or the game
 * ends. play pulls each line through readLine, which also runs frames while an interactive session
 * has nothing to read, so that the game goes on between commands.
 */
#include "host/script/Script.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <poll.h>
#include <unistd.h>

#include <iostream>

namespace host {
namespace {

// in_avail tells what the stream has already taken from the descriptor and poll no longer sees. At
// the end of the input poll reports the descriptor as well, so that getline gets to find the end.
bool isInputWaiting() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    return std::cin.rdbuf()->in_avail() != 0 || poll(&input, 1, 0) > 0;
}

} // namespace

Script::Script(std::string name, std::filesystem::path shotFolder, Answers answers)
    : m_name(std::move(name)), m_shotFolder(std::move(shotFolder)), m_answers(answers) {
    if (isInteractive()) {
        std::ios::sync_with_stdio(false); // Only then does the stream know how much it has read ahead.
        return;
    }
    m_file.open(m_name);
    if (!m_file || std::filesystem::is_directory(m_name))
        throw std::runtime_error("cannot read the script " + m_name);
}

bool Script::play(engine::MainLoop& loop) {
    Frames frames(loop);
    ScriptDriver driver(loop, m_shotFolder);
    std::string line;
    // Skipped lines count too, so that the number in the log is the line's place in the file.
    for (int number = 1; readLine(frames, line); ++number) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        try {
            const std::string answer = driver.execute(line);
            // endl also flushes: a program that waits for the answer before it sends the next
            // command would otherwise hang.
            if (m_answers == Answers::Printed)
                std::cout << answer << std::endl;
        } catch (const ScriptError& error) {
            if (m_answers == Answers::Printed)
                std::cout << "error: " << error.what() << std::endl;
            if (!isInteractive()) {
                engine::log("{}:{}: {}: {}", m_name, number, line.substr(start), error.what());
                return false;
            }
        }
    }
    return true;
}

bool Script::readLine(Frames& frames, std::string& line) {
    // The real clock does not wait for the next command, so neither do the frames.
    while (isInteractive() && !engine::Clock::isVirtual() && !Frames::hasEnded() && !isInputWaiting())
        frames.runOne();
    // The game may have ended in the frames above, so this is asked before getline, which could
    // block.
    return !Frames::hasEnded() && std::getline(isInteractive() ? std::cin : m_file, line);
}

} // namespace host
