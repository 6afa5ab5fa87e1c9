#pragma once

#include <memory>

namespace qel {

/// A unit of work for another thread.
class ThreadTask {
public:
    virtual ~ThreadTask() = default;
    virtual void run() = 0;
};

/// A task that names the pool queue that it belongs on.
class ThreadPoolTask : public ThreadTask {
public:
    int priority = 0;
};

/// A task on its way to a thread: either given away, and destroyed once it has run or been dropped, or only lent.
class QueuedTask {
public:
    QueuedTask() = default;
    template <typename Task>
    QueuedTask(std::unique_ptr<Task> given) : m_task(given.get()), m_autoDelete(std::move(given)) {}
    /// The task must live until it has run, or the thread has stopped.
    QueuedTask(ThreadTask& lent) : m_task(&lent) {}

    void run() const { m_task->run(); }

private:
    ThreadTask* m_task = nullptr;
    std::unique_ptr<ThreadTask> m_autoDelete;
};

} // namespace qel
