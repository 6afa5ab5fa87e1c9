#pragma once

#include "engine/base/Renewable.h"

#include <deque>
#include <memory>

class LoadingTask;

/// Runs the steps between the launch and the first login, one after the other.
class LoadingMan {
public:
    static LoadingMan& getInstance();

    /// Fills the queue with the whole chain.
    void resetTaskList();
    void clear() { m_tasks.clear(); }
    /// Starts the next step, if there is one, on a later frame.
    void executeTask();
    /// Lets go of the step that has just ended.
    void releaseRunningTask() { m_running.reset(); }

private:
    friend engine::Renewable<LoadingMan>;

    LoadingMan() { resetTaskList(); }

    void runNextTask();

    std::deque<std::shared_ptr<LoadingTask>> m_tasks;
    std::shared_ptr<LoadingTask> m_running;
    int m_startCount = 0;
};
