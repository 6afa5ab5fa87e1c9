#include "framework/core/threads/TimerTask.h"

#include "framework/core/threads/Timer.h"

#include <utility>

namespace qel {

TimerTask::~TimerTask() {
    Timer::getInstance().delTask(*this);
}

// A callback may cancel or destroy its own task, so after each one only the record is trusted.

bool TimerTask::__run() {
    TimerRecord& record = *m_record;
    const bool repeats = __runTask(record);
    if (!repeats && !record.isCancelled)
        m_record = nullptr;
    return repeats;
}

bool TimerTask::__runTask(TimerRecord& record) {
    if (record.remaining > 0)
        --record.remaining;
    if (std::exchange(record.isStartPending, false) && (!onStart() || record.isCancelled))
        return false;
    if (!onTimer() || record.isCancelled)
        return false;
    if (record.remaining > 0 || record.remaining == kForever)
        return true;
    onFinish();
    return false;
}

} // namespace qel
