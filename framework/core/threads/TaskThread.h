#pragma once

#include "framework/core/threads/BlockingQueue.h"
#include "framework/core/threads/Thread.h"
#include "framework/core/threads/ThreadTask.h"

namespace qel {

using TaskQueue = BlockingQueue<QueuedTask>;

/// A thread that runs the tasks of one queue, which other threads may serve too.
class TaskThread : public Thread {
public:
    /// A request to stop is noticed within `popTimeoutMs`. The queue's last owner drops the tasks that are left.
    TaskThread(std::shared_ptr<TaskQueue> queue, int popTimeoutMs)
        : m_queue(std::move(queue)), m_popTimeoutMs(popTimeoutMs) {}

    void addTask(QueuedTask task) { m_queue->push(std::move(task)); }

private:
    int run() override {
        if (QueuedTask task; m_queue->pop(task, m_popTimeoutMs, false))
            task.run();
        return kRunAgain;
    }

    std::shared_ptr<TaskQueue> m_queue;
    int m_popTimeoutMs;
};

} // namespace qel
