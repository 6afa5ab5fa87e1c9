/*
 * Threads share one queue under one mutex; each takes the oldest job and sleeps while there is
 * none.
 */
#include "server/http/Workers.h"

namespace server {

Workers::Workers(std::size_t count) {
    for (std::size_t thread = 0; thread < count; ++thread)
        m_threads.emplace_back([this] { work(); });
}

void Workers::finish() {
    {
        const std::scoped_lock lock(m_mutex);
        m_isFinishing = true;
    }
    m_changed.notify_all();
    for (std::thread& thread : m_threads) {
        // Lets finish run twice, as when the destructor follows an explicit call.
        if (thread.joinable())
            thread.join();
    }
}

void Workers::give(std::packaged_task<void()> job) {
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_changed.notify_one();
}

void Workers::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return !m_jobs.empty() || m_isFinishing; });
        // Only an empty queue ends the thread, so jobs still waiting at the finish run first.
        if (m_jobs.empty())
            return;
        std::packaged_task<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Unlocked while the job runs, so that others can give and take jobs.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace server
