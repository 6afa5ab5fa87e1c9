#pragma once

#include "framework/core/threads/TaskThread.h"

#include <map>
#include <vector>

namespace qel {

/// Numbered queues of tasks, each served by threads of its own.
class ThreadPool {
public:
    ~ThreadPool() { stop(true); }

    void init(const std::map<int, int>& threadsPerKey);
    /// Whether the last thread has started; false for an empty pool.
    bool start();
    /// Drops the tasks that have not begun, after waiting for the threads if asked to.
    void stop(bool wait);

    /// Drops the task when the pool has no such queue.
    void addTask(int key, QueuedTask task);
    void addTask(std::unique_ptr<ThreadPoolTask> task);
    void addTask(ThreadPoolTask& task) { addTask(task.priority, task); }

private:
    std::map<int, std::shared_ptr<TaskQueue>> m_queues;
    std::vector<std::unique_ptr<TaskThread>> m_threads;
};

} // namespace qel
