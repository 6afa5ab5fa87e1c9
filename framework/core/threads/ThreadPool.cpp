/*
 * Routes each task by its key to a queue, which that key's threads empty. `init` builds queues and
 * threads, so it comes before `start` and before any task is added.
 */
#include "framework/core/threads/ThreadPool.h"

#include "engine/base/Log.h"

namespace qel {
namespace {

constexpr int kPopTimeoutMs = 2000;

} // namespace

void ThreadPool::init(const std::map<int, int>& threadsPerKey) {
    for (const auto& [key, threadCount] : threadsPerKey) {
        // The threads of a key share its queue: {1: 2, 3: 1} makes two queues and three threads,
        // two of them on queue 1.
        const auto& queue = m_queues[key] = std::make_shared<TaskQueue>();
        for (int created = 0; created < threadCount; ++created)
            m_threads.push_back(std::make_unique<TaskThread>(queue, kPopTimeoutMs));
    }
}

bool ThreadPool::start() {
    bool started = false;
    for (const auto& thread : m_threads)
        started = thread->start();
    return started;
}

void ThreadPool::stop(bool wait) {
    for (const auto& thread : m_threads)
        thread->stop();
    // Woken only after every thread has its stop request, so that a thread roused from its pop
    // finds the request.
    for (const auto& [key, queue] : m_queues)
        queue->wakeAll();
    if (wait) {
        for (const auto& thread : m_threads)
            thread->waitStop();
    }
    for (const auto& [key, queue] : m_queues)
        queue->clear();
}

void ThreadPool::addTask(int key, QueuedTask task) {
    const auto queue = m_queues.find(key);
    if (queue == m_queues.end())
        return engine::log("error:ThreadPool::addTask invalid priority={}", key);
    queue->second->push(std::move(task));
}

void ThreadPool::addTask(std::unique_ptr<ThreadPoolTask> task) {
    // Read before the call, since the move may empty `task` before another argument is evaluated.
    const int key = task->priority;
    addTask(key, std::move(task));
}

} // namespace qel
