/*
 * Passes each log line to the installed sink or to standard error, with one mutex guarding both
 * the sink and the output.
 */
#include "engine/base/Log.h"

#include "engine/base/Immortal.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct Output {
    std::mutex mutex;
    LogSink sink;
};

Output& output() {
    static Immortal<Output> instance;
    return *instance;
}

} // namespace

void setLogSink(LogSink sink) {
    std::scoped_lock lock(output().mutex);
    output().sink = std::move(sink);
}

void logLine(std::string_view line) {
    std::scoped_lock lock(output().mutex);
    // The sink runs with the mutex held, so it must not log or replace the sink itself.
    if (output().sink)
        return output().sink(line);
    const std::string text = fmt::format("{}\n", line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace engine
