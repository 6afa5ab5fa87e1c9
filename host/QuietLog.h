#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace host {

/// While it lives, the log goes to a file instead of standard error, for a person who wants to hear only of what went
/// wrong. Its last lines stay at hand to tell them then, each run of a repeated line as one.
class QuietLog {
public:
    /// Throws when the file cannot be written.
    explicit QuietLog(std::filesystem::path file);
    ~QuietLog();
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

    /// Writes the last lines to standard error, after a line that names the file, which holds them all.
    void tellLastLines(std::string_view what) const;

private:
    struct Line {
        std::string text;
        int times = 1;
    };
    static constexpr size_t kLinesKept = 20;

    void keep(std::string_view line);

    std::filesystem::path m_path;
    std::ofstream m_file;
    mutable std::mutex m_mutex;
    std::deque<Line> m_lastLines;
};

} // namespace host
