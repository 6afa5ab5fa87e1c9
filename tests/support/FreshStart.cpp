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

#include <atomic>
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
}

} // namespace test
