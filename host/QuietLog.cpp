/*
 * Diverts the engine's log into a file and keeps its latest lines in memory for a report on
 * standard error. One mutex guards both the writing and the report, so lines may arrive from
 * several threads.
 */
#include "host/QuietLog.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>

namespace host {

QuietLog::QuietLog(std::filesystem::path file) : m_path(std::move(file)), m_file(m_path) {
    if (!m_file)
        throw std::runtime_error("cannot write " + m_path.string());
    engine::setLogSink([this](std::string_view line) { keep(line); });
}

QuietLog::~QuietLog() {
    // The sink holds a pointer to this object, so it is taken away before the members are
    // destroyed.
    engine::setLogSink({});
}

void QuietLog::keep(std::string_view line) {
    const std::scoped_lock lock(m_mutex);
    // Flushed line by line, so that the file holds what came before a crash.
    m_file << line << std::endl;
    if (!m_lastLines.empty() && m_lastLines.back().text == line) {
        // Three equal lines in a row become one entry with `times` 3, so repeats do not push out
        // earlier lines.
        ++m_lastLines.back().times;
        return;
    }
    m_lastLines.push_back({std::string(line)});
    if (m_lastLines.size() > kLinesKept)
        m_lastLines.pop_front();
}

void QuietLog::tellLastLines(std::string_view what) const {
    const std::scoped_lock lock(m_mutex);
    std::string text = fmt::format("{}; the whole log is in {}, and it ends:\n", what, m_path.string());
    for (const auto& [line, times] : m_lastLines)
        text += times == 1 ? fmt::format("  {}\n", line) : fmt::format("  {} ({} times)\n", line, times);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace host
