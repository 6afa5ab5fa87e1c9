#include "tests/support/FreshStart.h"

#include "engine/app/Director.h"
#include "engine/base/Clock.h"
#include "engine/base/Renewable.h"
#include "engine/files/FileUtils.h"
#include "engine/jni/Jni.h"
#include "framework/core/events/WEventDispatchQueue.h"
#include "framework/core/net/HttpMan.h"
#include "framework/core/threads/Thread.h"
#include "framework/platform/analytics/TrackHelper.h"

#include <unistd.h>

#include <atomic>
#include <ctime>
#include <map>
#include <string>
#include <thread>

namespace test {
namespace {

/// A worker that is raising an event waits for the main thread, which therefore drops events until the workers have
/// stopped.
void stopWorkers(const std::function<void()>& stop) {
    std::atomic<bool> stopped = false;
    const std::jthread stopper([&] {
        stop();
        stopped = true;
    });
    while (!stopped) {
        qel::WEventDispatchQueue::getInstance().drop();
        std::this_thread::yield();
    }
}

using Variables = std::map<std::string, std::string, std::less<>>;

Variables currentVariables() {
    Variables variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        const size_t equals = variable.find('=');
        variables.emplace(variable.substr(0, equals),
                          equals == std::string_view::npos ? std::string_view() : variable.substr(equals + 1));
    }
    return variables;
}

const Variables s_launchVariables = currentVariables();

/// A test may set a variable for itself, such as the time zone or SDL's driver. Only what differs is touched, since
/// the Java machine's threads may read the environment meanwhile.
void restoreVariables() {
    const Variables now = currentVariables();
    for (const auto& [name, value] : now) {
        if (!s_launchVariables.contains(name))
            unsetenv(name.c_str());
    }
    for (const auto& [name, value] : s_launchVariables) {
        if (const auto found = now.find(name); found == now.end() || found->second != value)
            setenv(name.c_str(), value.c_str(), 1);
    }
    tzset();
}

} // namespace

void startFresh() {
    if (jni::getJavaVM())
        stopWorkers([] { jni::callStatic("qel/sandbox/Sandbox", "startAfresh"); });
    stopWorkers([] { qel::HttpMan::getInstance().stop(); });
    qel::WEventDispatchQueue::getInstance().drop();
    engine::Director::getInstance().removeScenes();
    engine::FileUtils::setDelegate(nullptr);
    engine::Clock::makeReal();
    qel::Thread::forgetMainThreadId();
    qel::TrackHelper::reset();
    engine::renewServices();
    restoreVariables();
}

} // namespace test
