#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

/// A program, found on the path, in a process of its own, with its standard input and output on pipes and its
/// standard error in a file.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const std::filesystem::path& log,
          const std::vector<std::string>& environment = {});
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    [[nodiscard]] Clock::time_point startedAt() const { return m_startedAt; }

    void writeLine(const std::string& line);
    /// The next line of standard output; nothing once that has ended.
    [[nodiscard]] std::optional<std::string> readLine();
    /// Ends standard input and waits for the process; false unless it ended with status 0.
    [[nodiscard]] bool finish();
    /// Asks the process to end, and waits for it.
    void terminate();
    /// What the process used, once it has finished.
    [[nodiscard]] const rusage& usage() const { return m_usage; }

private:
    pid_t m_process = -1;
    int m_input = -1;
    FILE* m_output = nullptr;
    Clock::time_point m_startedAt;
    rusage m_usage{};
    bool m_finished = false;
};

} // namespace bench
