#include "host/Play.h"

#include "Classes/logic/app/AppDelegate.h"
#include "Classes/view/GameScreens.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "framework/core/QELCoreInit.h"
#include "framework/core/net/HttpCurl.h"
#include "framework/core/util/Random.h"
#include "host/QuietLog.h"
#include "host/Serve.h"
#include "host/VirtualTime.h"
#include "host/device/Device.h"
#include "host/device/FolderLock.h"
#include "host/device/Installation.h"
#include "host/device/JavaPart.h"
#include "host/script/Script.h"
#include "server/LocalServer.h"

#include <cstdlib>
#include <future>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kTourSeed = 1;
constexpr char kWindowIcon[] = "Cubehall/GameMatch/5.png";

/// Keeps SDL from making a sound, and from turning Ctrl+C into an event that no window would read.
void detachFromDesktop() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
}

bool runApplication(const PlayOptions& options, const std::string& gate, std::optional<Script>& script) {
    GameScreens screens;
    AppDelegate application(screens, gate);
    engine::MainLoop loop(application);
    if (!loop.launch({.title = "Tumblevex", .size = options.size, .headless = options.headless}))
        return false;
    loop.setWindowIcon(kWindowIcon);

    bool succeeded = true;
    if (script) {
        succeeded = script->play(loop);
    } else {
        for (Frames frames(loop); !Frames::hasEnded();)
            frames.runOne();
    }
    // The game saves when it goes to the background, which a confirmed quit has seen to.
    if (!Device::getInstance().wantsToQuit())
        loop.enterBackground();
    engine::Director::getInstance().removeScenes();
    return succeeded;
}

bool runOnDevice(const PlayOptions& options, std::optional<Script> script) {
    const FolderLock lock(options.dataDir);
    if (options.headless)
        detachFromDesktop();
    if (options.seed)
        qel::Random::seed(*options.seed);

    std::optional<VirtualTime> virtualTime;
    if (options.headless && options.gate.empty())
        virtualTime.emplace(options.dataDir);

    // The Java machine takes longest to start. Beside it start the local server and the HTTP library, which the first
    // request would otherwise wait for, once the machine's environment is set: their threads read it. A server that
    // cannot start stops the machine, which would outlive it.
    prepareJavaEnvironment();
    std::optional<server::LocalServer> server;
    std::future<void> besideDevice = std::async(std::launch::async, [&] {
        if (options.gate.empty())
            server.emplace(
                server::LocalServer::Options{.dataDir = options.dataDir / kServerFolder, .seed = options.seed});
        qel::HttpCurl::open();
    });
    Device& device = Device::getInstance();
    device.boot({.dataDir = options.dataDir, .headless = options.headless});
    try {
        besideDevice.get();
    } catch (...) {
        stopJavaPart();
        throw;
    }

    const std::string gate = server ? fmt::format("127.0.0.1:{}", server->port()) : options.gate;
    engine::log("info:play, gate={}", gate);
    device.setGate(gate);

    const bool succeeded = runApplication(options, gate, script);
    stopJavaPart();
    return succeeded;
}

/// The tour is written for a new player: in a folder that holds data already it would stop where the new player's first
/// screens were to show.
void refuseFolderWithData(const fs::path& dataDir) {
    std::error_code absent;
    if (!dataDir.empty() && !fs::is_empty(dataDir, absent) && !absent)
        throw std::runtime_error(fmt::format("the tour is written for a new player, and the data folder {} holds data "
                                             "already: give --data an empty folder, or none",
                                             dataDir.string()));
}

/// The tour leaves the player's own data alone unless it is told a folder, which must hold no data yet.
bool playTour(PlayOptions options) {
    refuseFolderWithData(options.dataDir);
    std::string folder = fs::temp_directory_path() / "tumblevex-tour-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot create a folder for the tour in " + fs::temp_directory_path().string());
    if (options.dataDir.empty())
        options.dataDir = fs::path(folder) / "data";
    options.seed = options.seed.value_or(kTourSeed);

    bool succeeded = false;
    {
        const QuietLog log(fs::path(folder) / "tour.log");
        try {
            succeeded = runOnDevice(options, Script(Installation::find().tour, folder, Script::Answers::Unprinted));
        } catch (const std::exception&) {
            log.tellLastLines("The tour could not play");
            throw;
        }
        if (!succeeded)
            log.tellLastLines("The tour stopped");
    }
    engine::log("The tour's screenshots are in {}", folder);
    return succeeded;
}

} // namespace

bool play(PlayOptions options) {
    const bool scripted = !options.script.empty();
    if (!options.headless && !engine::MainLoop::hasDisplay()) {
        engine::log("There is no display, so the game plays {} without a window.",
                    scripted ? "the script" : "its tour");
        options.headless = true;
    } else if (options.headless && !scripted) {
        engine::log("Playing the tour without a window.");
    }
    if (options.headless && !scripted)
        return playTour(options);

    if (options.dataDir.empty())
        options.dataDir = defaultDataDir("tumblevex");
    return runOnDevice(options, scripted ? std::optional(Script(options.script)) : std::nullopt);
}

} // namespace host
