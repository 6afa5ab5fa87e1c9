/*
 * Carries a loading step from its first progress report to its single end. Success and failure
 * both go through finish, which reports, arranges what follows and lets go of the step; a failure
 * refills the queue before the chain starts again. Request callbacks hold the step weakly, so one
 * that comes after the step is gone does nothing.
 */
#include "Classes/logic/loading/LoadingTask.h"

#include "Classes/logic/events/EventMan.h"
#include "Classes/logic/loading/LoadingMan.h"
#include "engine/app/Scheduler.h"

#include <fmt/format.h>

namespace {

constexpr float kReadingSeconds = 0.5f;

void later(const char* key, const LoadingTask* task, float delay, std::function<void()> callback) {
    engine::Scheduler::getInstance().scheduleOnce(&LoadingMan::getInstance(), fmt::format("{}{}", key, fmt::ptr(task)),
                                                  delay, std::move(callback));
}

} // namespace

LoadingTask::LoadingTask(float startPercent, float endPercent)
    : m_showProgress(true), m_startPercent(startPercent), m_endPercent(endPercent) {}

void LoadingTask::execute() {
    reportProgress(m_startPercent, m_startText);
    doExecute();
}

void LoadingTask::complete() {
    finish(m_endPercent, m_completeText, "LoadingMan::taskComplete", [] { LoadingMan::getInstance().executeTask(); });
}

void LoadingTask::failed() {
    finish(LoadingProgressEvent::kFailed, m_failText, "LoadingMan::taskFailed", [] {
        LoadingMan::getInstance().resetTaskList();
        LoadingMan::getInstance().executeTask();
    });
}

void LoadingTask::finish(float percent, const std::string& text, const char* timerKey, std::function<void()> next) {
    // Set before anything else, so that a second end, such as a lost request after a failure,
    // starts nothing twice.
    if (std::exchange(m_finished, true))
        return;
    reportProgress(percent, text);
    if (m_showProgress && !text.empty())
        later(timerKey, this, kReadingSeconds, std::move(next));
    else
        next();
    // This can destroy the step, so it comes last. next has at most scheduled the successor, so
    // LoadingMan still holds this step here.
    LoadingMan::getInstance().releaseRunningTask();
}

void LoadingTask::reportProgress(float percent, const std::string& text) const {
    if (m_showProgress)
        EventMan::raise(LoadingProgressEvent(percent, text));
}

std::function<void()> LoadingTask::whileAlive(void (LoadingTask::*operation)()) {
    return [weak = weak_from_this(), operation] {
        if (const auto task = weak.lock())
            (*task.*operation)();
    };
}

ReplyCallbacks LoadingTask::awaitReply(int type, ReplyHandler handler) {
    const auto onReply = [weak = weak_from_this(), type, handler = std::move(handler)](const qel::Protocol& reply) {
        const auto task = weak.lock();
        if (!task)
            return;
        // The check is put off so that the right reply, if it follows in the same batch, can set
        // m_answered first.
        if (reply.type != type)
            later("LoadingMan::wrongReply", task.get(), 0, task->whileAlive(&LoadingTask::failUnlessAnswered));
        else if (!std::exchange(task->m_answered, true))
            handler(*task, reply);
    };
    return {.onSuccess = onReply, .onFailure = whileAlive(&LoadingTask::failed)};
}

void LoadingTask::failUnlessAnswered() {
    if (!m_answered)
        failed();
}
