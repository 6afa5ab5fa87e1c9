/*
 * Wraps a pthread condition variable. A time-out is turned into one absolute deadline before the
 * first wait, so the predicate loop in the header can wake and wait again without stretching the
 * total time.
 */
#include "framework/core/threads/Cond.h"

#include "framework/core/threads/LogFailure.h"

#include <cerrno>
#include <chrono>

namespace qel {

Cond::Cond() {
    // Null attributes leave the condition on the realtime clock, the one `deadlineAfter` reads.
    logFailure(pthread_cond_init(&m_handle, nullptr), "pthread_cond_init");
}

Cond::~Cond() {
    logFailure(pthread_cond_destroy(&m_handle), "pthread_cond_destory");
}

void Cond::signal() {
    logFailure(pthread_cond_signal(&m_handle), "pthread_cond_signal");
}

void Cond::broadcast() {
    logFailure(pthread_cond_broadcast(&m_handle), "pthread_cond_broadcast");
}

Cond::Deadline Cond::deadlineAfter(int timeoutMs) {
    using namespace std::chrono;
    if (timeoutMs <= 0)
        return std::nullopt;
    // The system measures this deadline, so it cannot come from the game's clock, which may be virtual.
    const nanoseconds time = system_clock::now().time_since_epoch() + milliseconds(timeoutMs);
    const auto wholeSeconds = duration_cast<seconds>(time);
    // The nanoseconds must stay below one second: 10.750 s plus 500 ms becomes 11 s and
    // 250,000,000 ns.
    return timespec{wholeSeconds.count(), (time - wholeSeconds).count()};
}

bool Cond::waitUntil(Mutex& mutex, const Deadline& deadline) {
    if (!deadline) {
        logFailure(pthread_cond_wait(&m_handle, &mutex.m_handle), "pthread_cond_wait");
        return true;
    }
    const int result = pthread_cond_timedwait(&m_handle, &mutex.m_handle, &*deadline);
    // Running out of time is an expected result and is not logged.
    if (result != ETIMEDOUT)
        logFailure(result, "pthread_cond_timedwait");
    return result == 0;
}

} // namespace qel
