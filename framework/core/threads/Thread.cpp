/*
 * Calls `run` in a loop on a detached pthread, with the state and the id guarded by one mutex.
 * `stop` only records a request, which `threadProc` looks at between runs. A detached thread
 * cannot be joined, so `waitStop` relies on the broadcast from `doStop` instead.
 */
#include "framework/core/threads/Thread.h"

#include "framework/core/threads/LogFailure.h"

namespace qel {

std::atomic<Thread::Id> Thread::_mainThreadId = 0;

bool Thread::start() {
    // The new thread begins by taking this lock, so it finds its id set.
    const ScopedMutex lock(m_mutex);
    Id id = 0;
    const int result = pthread_create(&id, nullptr, &Thread::threadProc, this);
    logFailure(result, "pthread_create");
    if (result != 0) {
        m_state = State::Stopped;
        return false;
    }
    pthread_detach(id);
    m_id = id;
    m_state = State::Started;
    return true;
}

void* Thread::threadProc(void* thread) {
    Thread& self = *static_cast<Thread*>(thread);
    while (!self.shouldStop()) {
        const int result = self.run();
        // `self` is not touched after this result, not even to mark it stopped.
        if (result <= kVanish)
            return nullptr;
        if (result == kFinished)
            break;
    }
    self.doStop();
    return nullptr;
}

void Thread::stop() {
    const ScopedMutex lock(m_mutex);
    // A thread that has ended must stay Stopped, or a late request would leave `waitStop` waiting
    // for good.
    if (m_state != State::Stopped)
        m_state = State::StopRequested;
}

bool Thread::shouldStop() const {
    const ScopedMutex lock(m_mutex);
    return m_state == State::StopRequested;
}

void Thread::doStop() {
    const ScopedMutex lock(m_mutex);
    m_state = State::Stopped;
    // Sent under the lock; otherwise a waiter could see Stopped and destroy the object before the
    // broadcast.
    m_stopped.broadcast();
}

void Thread::waitStop() {
    const ScopedMutex lock(m_mutex);
    m_stopped.wait(m_mutex, 0, [this] { return m_state == State::Stopped || m_id == 0; });
}

Thread::Id Thread::getId() const {
    const ScopedMutex lock(m_mutex);
    return m_id;
}

bool Thread::isCurrentThread() const {
    return getId() == getCurrentThreadId();
}

bool Thread::isMainThread() const {
    const Id id = getId();
    // Zero means no thread on both sides, so an unstarted thread would otherwise match an
    // unrecorded main one.
    return id != 0 && id == _mainThreadId;
}

Thread::Id Thread::getCurrentThreadId() {
    return pthread_self();
}

void Thread::recordMainThreadId() {
    _mainThreadId = getCurrentThreadId();
}

void Thread::forgetMainThreadId() {
    _mainThreadId = 0;
}

bool Thread::isInMainThread() {
    return getCurrentThreadId() == _mainThreadId;
}

} // namespace qel
