#include "server/http/FreedMemory.h"

#include <malloc.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// How often the memory is released while requests ask for it; those of a burst share a release.
constexpr auto kReleaseInterval = 500ms;
/// How long releases go on after the last request that asked: a request may wait seconds for its answer behind
/// others, and its tree is freed only then.
constexpr auto kReleaseTime = 5s;

/// A thread that sleeps until a release is due.
class FreedMemoryRelease {
public:
    void requestSoon() {
        {
            const std::scoped_lock lock(m_mutex);
            m_lastRequest = Clock::now();
            if (m_due)
                return;
            m_due = *m_lastRequest + kReleaseInterval;
        }
        m_wake.notify_one();
    }

private:
    void run(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        while (m_wake.wait(lock, stop, [this] { return m_due.has_value(); })) {
            const Clock::time_point due = *m_due;
            static_cast<void>(m_wake.wait_until(lock, stop, due, [] { return false; }));
            if (stop.stop_requested())
                return;
            m_due = due - *m_lastRequest < kReleaseTime ? std::optional(due + kReleaseInterval) : std::nullopt;
            lock.unlock();
            malloc_trim(0);
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::optional<Clock::time_point> m_lastRequest;
    std::optional<Clock::time_point> m_due;
    std::jthread m_thread{[this](const std::stop_token& stop) { run(stop); }};
};

} // namespace

void releaseFreedMemorySoon() {
    static FreedMemoryRelease release;
    release.requestSoon();
}

} // namespace server
