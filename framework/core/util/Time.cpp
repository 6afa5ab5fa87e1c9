#include "framework/core/util/Time.h"

#include "engine/base/Clock.h"

namespace qel {

int64_t Time::getTimeInSeconds() {
    return duration_cast<std::chrono::seconds>(engine::Clock::wallTime()).count();
}

int64_t Time::getTimeInMilliSeconds() {
    return duration_cast<std::chrono::milliseconds>(engine::Clock::wallTime()).count();
}

int64_t Time::getTimeInMicroSeconds() {
    return duration_cast<std::chrono::microseconds>(engine::Clock::wallTime()).count();
}

} // namespace qel
