/*
 * Runs a queue of loading steps one at a time. executeTask only schedules a start; runNextTask
 * then takes the front step off the queue and executes it. An empty queue ends the chain.
 */
#include "Classes/logic/loading/LoadingMan.h"

#include "Classes/logic/loading/LoadingTasks.h"
#include "engine/app/Scheduler.h"

#include <fmt/format.h>

LoadingMan& LoadingMan::getInstance() {
    static engine::Renewable<LoadingMan> s_instance;
    return *s_instance;
}

void LoadingMan::resetTaskList() {
    m_tasks = {std::make_shared<GetServerListTask>(), std::make_shared<CheckUpdateTask>(),
               std::make_shared<InitConfigsTask>(), std::make_shared<GetServerInfoTask>(),
               std::make_shared<FinishLoadingTask>()};
}

void LoadingMan::executeTask() {
    if (m_tasks.empty())
        return;
    const std::string key = fmt::format("LoadingMan::executeTask{}", ++m_startCount);
    engine::Scheduler::getInstance().scheduleOnce(this, key, 0, [this] { runNextTask(); });
}

void LoadingMan::runNextTask() {
    if (m_tasks.empty())
        return;
    const auto task = m_tasks.front();
    m_tasks.pop_front();
    // The reply callbacks hold a step only weakly, so this reference keeps it alive while it
    // waits.
    m_running = task;
    task->execute();
}
