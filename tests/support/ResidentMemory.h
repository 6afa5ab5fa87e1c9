#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

/// Skips a test of what a program gives back of its memory where the figures mean nothing: a sanitizer's allocator
/// keeps what is freed in its own way.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SKIP_WHERE_FREED_MEMORY_STAYS() GTEST_SKIP() << "a sanitizer's allocator keeps what is freed in its own way"
#else
#define SKIP_WHERE_FREED_MEMORY_STAYS() static_cast<void>(0)
#endif

namespace test {

/// The part of a process's memory that is in RAM, in megabytes.
[[nodiscard]] double residentMegabytes(pid_t process = getpid());

/// Watches a process's resident memory from its construction on, sampling it on a thread of its own.
class ResidentMemoryWatch {
public:
    explicit ResidentMemoryWatch(pid_t process = getpid());

    /// By how much the memory has stood above its size at the start, at most.
    [[nodiscard]] double peakRise() const { return m_peak - m_start; }
    /// By how much it stands above that size now.
    [[nodiscard]] double rise() const { return residentMegabytes(m_process) - m_start; }

private:
    pid_t m_process;
    double m_start = residentMegabytes(m_process);
    std::atomic<double> m_peak = m_start;
    std::jthread m_sampler;
};

} // namespace test
