#include "framework/core/QELCoreInit.h"

#include "engine/app/Director.h"
#include "engine/app/Scheduler.h"
#include "framework/core/events/WEventDispatchQueue.h"
#include "framework/core/files/QELFileUtils.h"
#include "framework/core/net/HttpMan.h"
#include "framework/core/resources/ResUpdateMan.h"
#include "framework/core/threads/Thread.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/core/util/Time.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <limits>

namespace qel {
namespace {

constexpr int kWorkersPerQueue = 4;
constexpr float kShortSide = 640;
constexpr float kMinLongSide = 852;
constexpr float kMaxLongSide = 1136;

void initResourceLookup(bool autoLocalizeRes) {
    QELFileUtils::_autoLocalizeRes = autoLocalizeRes;
    engine::FileUtils::setDelegate(QELFileUtils::createFileUtils());

    std::vector<std::string> caches;
    ResUpdateMan::getInstance().addSearchPath(caches);
    engine::FileUtils::getInstance().setSearchPaths(caches);
    if (!FileMap::init())
        engine::FileUtils::getInstance().setSearchPaths({});
}

void initMainThread() {
    Thread::recordMainThreadId();
    auto& queue = WEventDispatchQueue::getInstance();
    // A thread that adds an event wakes the main loop, so the queue need not keep it awake.
    engine::Scheduler::getInstance().scheduleUpdate(
        &queue, 0, [&queue](float seconds) { queue.update(seconds); },
        [] { return std::numeric_limits<float>::infinity(); });
}

engine::Size designResolutionOf(engine::Size frame, bool portrait) {
    const auto longSide = [](float along, float across) {
        return std::clamp(kShortSide * along / across, kMinLongSide, kMaxLongSide);
    };
    if (portrait)
        return {kShortSide, longSide(frame.height, frame.width)};
    return {longSide(frame.width, frame.height), kShortSide};
}

} // namespace

void QELCoreInit(bool portrait, bool hd, bool autoLocalizeRes) {
    initResourceLookup(autoLocalizeRes);

    srand48(Time::getTimeInSeconds());
    // A write to a closed connection is to fail, not to end the process.
    std::signal(SIGPIPE, SIG_IGN);
    CommonUtils::init();
    initMainThread();
    HttpMan::getInstance().init(
        {{HttpMan::kDownloadQueue, kWorkersPerQueue}, {HttpMan::kMessageQueue, kWorkersPerQueue}});

    ClientUtils::keepScreenOn();
    auto& director = engine::Director::getInstance();
    director.setDesignResolution(designResolutionOf(director.getFrameSize(), portrait));
    director.setContentScaleFactor(1);
    if (hd)
        engine::FileUtils::getInstance().setSearchResolutionsOrder({"resources-iphonehd"});
}

} // namespace qel
