#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>

namespace test {

/// Collects the log for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](std::string_view line) {
            const std::scoped_lock lock(m_mutex);
            m_text.append(line).push_back('\n');
        });
    }
    ~LogCapture() { engine::setLogSink({}); }

    [[nodiscard]] std::string text() const {
        const std::scoped_lock lock(m_mutex);
        return m_text;
    }

private:
    mutable std::mutex m_mutex;
    std::string m_text;
};

} // namespace test
