/*
 * Keeps records in a heap by due time and runs those that are due, on a thread that pauses a
 * millisecond between passes. One recursive mutex guards the heap and is held during callbacks, so
 * a callback may add or cancel tasks, while `delTask` on another thread waits for the pass to end.
 * Cancelling only marks a record; a pass discards it once it reaches the top.
 */
#include "framework/core/threads/Timer.h"

#include "framework/core/util/Time.h"

#include <thread>
#include <utility>

namespace qel {
namespace {

constexpr std::chrono::milliseconds kPauseBetweenPasses{1};

} // namespace

Timer& Timer::getInstance() {
    static engine::Immortal<Timer> instance;
    return *instance;
}

bool Timer::isInTimerThread() {
    return getInstance().m_thread.isCurrentThread();
}

void Timer::start() {
    // Sets the clock before any task can be added, as due times count from it.
    updateTime();
    m_thread.start();
}

int Timer::TimerThread::run() {
    getInstance().run();
    return kRunAgain;
}

void Timer::addTask(TimerTask& task) {
    const ScopedMutex lock(m_mutex);
    delTask(task);
    auto record = std::make_unique<TimerRecord>(
        TimerRecord{.task = &task, .remaining = task.m_repeatCount, .interval = task.m_interval});
    task.m_record = record.get();
    addRecord(std::move(record));
}

void Timer::delTask(TimerTask& task) {
    const ScopedMutex lock(m_mutex);
    if (TimerRecord* record = std::exchange(task.m_record, nullptr))
        record->isCancelled = true;
}

void Timer::addRecord(RecordPtr record) {
    // Counted from the latest pass, not the old due time: an interval of 5 is due 100 ms after it,
    // and lateness is not caught up.
    record->dueTimeMs = m_nowMs + int64_t{TimerTask::kStepMs} * record->interval;
    m_records.push(std::move(record));
}

bool Timer::compareTask(const RecordPtr& first, const RecordPtr& second) {
    // Reversed, so that the heap's greatest element is the earliest due.
    return first->dueTimeMs > second->dueTimeMs;
}

void Timer::updateTime() {
    m_nowMs = Time::getTimeInMilliSeconds();
}

void Timer::run() {
    std::this_thread::sleep_for(kPauseBetweenPasses);
    updateTime();

    const ScopedMutex lock(m_mutex);
    // These go back after the pass, which a task without an interval would otherwise never let end.
    std::vector<RecordPtr> repeating;
    while (!m_records.empty() && (m_records.top()->isCancelled || m_records.top()->dueTimeMs <= m_nowMs)) {
        // Off the heap before its callback, which may push records and reorder it.
        RecordPtr record = m_records.pop();
        if (!record->isCancelled && record->task->__run())
            repeating.push_back(std::move(record));
    }
    for (RecordPtr& record : repeating)
        addRecord(std::move(record));
}

} // namespace qel
