#pragma once

#include "Classes/logic/requests/MsgMan.h"
#include "framework/core/streams/Protocol.h"

#include <memory>
#include <string>

/// One step of the loading chain. It ends once, by `complete` or `failed`, and must not be used after that.
class LoadingTask : public std::enable_shared_from_this<LoadingTask> {
public:
    virtual ~LoadingTask() = default;

    void execute();

protected:
    /// A step that reports no progress.
    LoadingTask() = default;
    LoadingTask(float startPercent, float endPercent);

    virtual void doExecute() = 0;
    /// Goes on to the next step.
    void complete();
    /// Starts the whole chain again.
    void failed();
    void reportProgress(float percent, const std::string& text) const;

    /// The callbacks for this step's request. The first reply of the handler's type goes to the handler; a lost request
    /// fails the step, and so does a reply of another type unless the right one follows in its batch.
    template <typename Task, typename Reply>
    ReplyCallbacks awaitReply(void (Task::*handler)(const Reply&)) {
        return awaitReply(Reply::kType, [handler](LoadingTask& task, const qel::Protocol& reply) {
            (static_cast<Task&>(task).*handler)(static_cast<const Reply&>(reply));
        });
    }

    /// A callback that runs the operation unless the step is gone by then.
    std::function<void()> whileAlive(void (LoadingTask::*operation)());

    bool m_showProgress = false;
    float m_startPercent = 0;
    float m_endPercent = 0;
    std::string m_startText;
    /// The chain pauses for a moment after a text, so that it can be read.
    std::string m_completeText;
    std::string m_failText;

private:
    using ReplyHandler = std::function<void(LoadingTask&, const qel::Protocol&)>;

    ReplyCallbacks awaitReply(int type, ReplyHandler handler);
    void failUnlessAnswered();
    void finish(float percent, const std::string& text, const char* timerKey, std::function<void()> next);

    bool m_answered = false;
    bool m_finished = false;
};
