#pragma once

#include "tests/support/TempDir.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace test {

/// The game's executable, running without a display in a process of its own, which ends with this object at the latest.
class Program {
public:
    explicit Program(std::vector<std::string> arguments);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void writeLine(const std::string& line) const;
    /// The next line of standard output; nothing once that has ended.
    [[nodiscard]] std::optional<std::string> readLine() const;
    /// All of standard error so far.
    [[nodiscard]] std::string log() const;

    [[nodiscard]] pid_t processId() const { return m_process; }

    /// Ends standard input and waits for the exit status, which for a signal is 128 and its number.
    int finish();
    /// Sends a signal first.
    int stop(int signal);

private:
    TempDir m_folder;
    int m_socket = -1;
    pid_t m_process = -1;
    std::optional<int> m_status;
};

} // namespace test
