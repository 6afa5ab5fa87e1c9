/*
 * Starts the virtual clock where the last run left it and saves the time reached on destruction.
 */
#include "host/VirtualTime.h"

#include "engine/base/Clock.h"

#include <algorithm>
#include <fstream>

namespace host {

using engine::Clock;

VirtualTime::VirtualTime(const std::filesystem::path& dataDir) : m_file(dataDir / "virtual-time") {
    Clock::Duration::rep reached = 0;
    if (!(std::ifstream(m_file) >> reached))
        reached = 0;
    // Taking the later time keeps the clock from going back; an unreadable file counts as 0.
    Clock::makeVirtual(std::max(Clock::wallTime(), Clock::Duration(reached)));
}

VirtualTime::~VirtualTime() {
    std::ofstream(m_file) << Clock::wallTime().count() << '\n';
}

} // namespace host
