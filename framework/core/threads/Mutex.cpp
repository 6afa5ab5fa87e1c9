/*
 * Wraps a pthread mutex, plain or recursive, and passes each result to `logFailure`.
 */
#include "framework/core/threads/Mutex.h"

#include "framework/core/threads/LogFailure.h"

namespace qel {

Mutex::Mutex(bool recursive) {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    // A recursive mutex lets its owner lock it again, and needs one unlock for each lock.
    if (recursive)
        pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    logFailure(pthread_mutex_init(&m_handle, &attributes), "pthread_mutex_init");
    // The mutex keeps no tie to the attributes once it is initialized.
    pthread_mutexattr_destroy(&attributes);
}

Mutex::~Mutex() {
    logFailure(pthread_mutex_destroy(&m_handle), "pthread_mutex_destroy");
}

void Mutex::lock() {
    logFailure(pthread_mutex_lock(&m_handle), "pthread_mutex_lock");
}

void Mutex::unlock() {
    logFailure(pthread_mutex_unlock(&m_handle), "pthread_mutex_unlock");
}

} // namespace qel
