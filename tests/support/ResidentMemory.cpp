/*
 * Turns the kernel's page counts for a process into megabytes and keeps their peak by sampling on
 * a thread. That thread is the last member, so it starts after the fields it reads and is joined
 * before they go.
 */
#include "tests/support/ResidentMemory.h"

#include <chrono>
#include <fstream>
#include <string>

namespace test {

double residentMegabytes(pid_t process) {
    constexpr double kBytesPerMegabyte = 1 << 20;
    // The second figure counts resident pages: 2560 pages of 4096 bytes give 10.
    std::ifstream statm("/proc/" + std::to_string(process) + "/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

ResidentMemoryWatch::ResidentMemoryWatch(pid_t process)
    : m_process(process), m_sampler([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              const double now = residentMegabytes(m_process);
              // A failed exchange reloads the peak, so a larger value is never overwritten.
              for (double peak = m_peak; now > peak && !m_peak.compare_exchange_weak(peak, now);)
                  continue;
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
      }) {}

} // namespace test
