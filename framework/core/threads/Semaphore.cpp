/*
 * Forwards to a POSIX semaphore: `wait` takes one from the count, blocking while it is zero, and
 * `post` adds one.
 */
#include "framework/core/threads/Semaphore.h"

#include "framework/core/threads/LogFailure.h"

#include <cerrno>

namespace qel {

Semaphore::Semaphore(unsigned initialValue) {
    logFailure(sem_init(&m_handle, 0, initialValue), "sem_init");
}

Semaphore::~Semaphore() {
    logFailure(sem_destroy(&m_handle), "sem_destroy");
}

void Semaphore::wait() {
    // The call returns -1 and leaves the reason in errno.
    if (sem_wait(&m_handle) != 0)
        engine::log("error:sem_wait failed with errno={}", errno);
}

void Semaphore::post() {
    logFailure(sem_post(&m_handle), "sem_post");
}

} // namespace qel
