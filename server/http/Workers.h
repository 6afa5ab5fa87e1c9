#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// A few threads that run jobs in the order in which they come. Finishing runs the jobs that wait before it ends the
/// threads, so that every job that was given runs.
class Workers {
public:
    explicit Workers(std::size_t count);
    ~Workers() { finish(); }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// The job must not throw. It may own what cannot be copied.
    template <typename Job>
    void run(Job job) {
        give(std::packaged_task<void()>(std::move(job)));
    }
    void finish();

private:
    void give(std::packaged_task<void()> job);
    void work();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::packaged_task<void()>> m_jobs;
    bool m_isFinishing = false;
    std::vector<std::thread> m_threads;
};

} // namespace server
