/*
 * Brings up the whole game inside the calling process and plays it by script commands. withGame()
 * prepares the environment, boots the device, starts the embedded server and launches the game
 * against that server's port, then hands control to the body. Afterwards the game is taken down
 * before the Java part is stopped. The two other functions are for use within such a body.
 */
#include "tests/bench/Game.h"

#include "Classes/logic/app/AppDelegate.h"
#include "Classes/view/GameScreens.h"
#include "engine/app/Director.h"
#include "framework/core/util/Random.h"
#include "host/Serve.h"
#include "host/VirtualTime.h"
#include "host/device/Device.h"
#include "host/device/JavaPart.h"
#include "server/LocalServer.h"

#include <cstdlib>
#include <stdexcept>

namespace bench {

void run(host::ScriptDriver& driver, const std::string& command) {
    try {
        (void)driver.execute(command);
    } catch (const std::exception& error) {
        // The driver's message gains the command in front, as in "tap Button_Close: ...", so a
        // failure in a long script shows its place.
        throw std::runtime_error(command + ": " + error.what());
    }
}

void reachQuietHub(host::ScriptDriver& driver) {
    // Longer than the hub waits before it offers the tutorial.
    constexpr int kQuietChecks = 10;
    run(driver, "await Cubehall.csb");
    // The hub counts as quiet after ten checks in a row without a close button, 0.1 s apart, so
    // about a second. A dialog found after six quiet checks sets the count back to 0, because
    // another may follow it.
    for (int quiet = 0; quiet < kQuietChecks;) {
        if (driver.execute("dump").find("Button_Close") != std::string::npos) {
            run(driver, "await Button_Close");
            run(driver, "tap Button_Close");
            run(driver, "wait 0.5");
            quiet = 0;
        } else {
            run(driver, "wait 0.1");
            ++quiet;
        }
    }
}

void withGame(const GameOptions& options, const std::function<void(engine::MainLoop&, host::ScriptDriver&)>& body) {
    // Both variables must be set before SDL starts, as it reads them then. The first needs no
    // sound device; the second leaves SIGINT and SIGTERM to their usual handling.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    if (options.seed)
        qel::Random::seed(*options.seed);

    // Declared ahead of the server and the game so that it outlives them; in real time it stays
    // empty.
    std::optional<host::VirtualTime> virtualTime;
    if (!options.realTime)
        virtualTime.emplace(options.dataDir);
    host::Device& device = host::Device::getInstance();
    device.boot({.dataDir = options.dataDir, .headless = true});
    server::LocalServer server({.dataDir = options.dataDir / host::kServerFolder, .seed = options.seed});
    const std::string gate = fmt::format("127.0.0.1:{}", server.port());
    device.setGate(gate);
    {
        // The block destroys the driver, the loop, the application and the screens, in that order,
        // while the server still exists and before the Java part stops.
        GameScreens screens;
        AppDelegate application(screens, gate);
        engine::MainLoop loop(application);
        if (!loop.launch({.title = "Tumblevex", .size = engine::kDefaultFrameSize, .headless = !options.realTime}))
            throw std::runtime_error("the game did not launch");
        host::ScriptDriver driver(loop);
        body(loop, driver);
        loop.enterBackground();
        // Removed by hand while the loop and the application are still there.
        engine::Director::getInstance().removeScenes();
    }
    host::stopJavaPart();
}

} // namespace bench
