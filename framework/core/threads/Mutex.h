#pragma once

#include <pthread.h>

namespace qel {

/// A mutex that logs its failures and never throws.
class Mutex {
public:
    explicit Mutex(bool recursive = false);
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;
    ~Mutex();

    void lock();
    void unlock();

private:
    friend class Cond;

    pthread_mutex_t m_handle{};
};

/// Holds a mutex for as long as it lives.
class ScopedMutex {
public:
    explicit ScopedMutex(Mutex& mutex) : m_mutex(mutex) { m_mutex.lock(); }
    ScopedMutex(const ScopedMutex&) = delete;
    ScopedMutex& operator=(const ScopedMutex&) = delete;
    ~ScopedMutex() { m_mutex.unlock(); }

private:
    Mutex& m_mutex;
};

} // namespace qel
