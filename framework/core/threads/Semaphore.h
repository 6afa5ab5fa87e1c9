#pragma once

#include <semaphore.h>

namespace qel {

/// A counting semaphore, private to the process.
class Semaphore {
public:
    explicit Semaphore(unsigned initialValue);
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;
    ~Semaphore();

    void wait();
    void post();

private:
    sem_t m_handle{};
};

} // namespace qel
