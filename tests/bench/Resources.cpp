/*
 * Measures what the process itself uses while the game runs in it: processor time of a still hub,
 * and memory gained over many screen changes. The idle measure runs in real time, the growth
 * measure on the virtual clock. Each prints one line of words, which the parent benchmark picks
 * apart by position, so their order matters.
 */
#include "host/Frames.h"
#include "tests/bench/Game.h"
#include "tests/bench/Modes.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <array>
#include <fstream>
#include <iostream>

namespace bench {
namespace {

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Joins whole seconds and microseconds: 2 s and 500,000 us make 2.5.
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + 1e-6 * time.tv_usec; };
    // User and system time over all threads of the process, so the work of the embedded server and
    // the Java part counts too.
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// In kilobytes.
long residentSize() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(line.find_first_of("0123456789")));
    throw std::runtime_error("no VmRSS");
}

/// Opens a screen from the hub and goes back.
void changeScreens(host::ScriptDriver& driver, int changes) {
    struct Trip {
        const char* button;
        const char* screen;
    };
    constexpr std::array kTrips{Trip{"Button_StartNewGame", "StartGame.csb"}, Trip{"Button_Store", "Shop.csb"},
                                Trip{"Button_Tournaments", "Tournaments.csb"},
                                Trip{"Button_Friends", "FriendList.csb"}};
    // One pass makes two changes, there and back, so 200 changes are 100 trips, or 25 rounds of
    // the four screens. At change 6 the index is 3, the friend list; at change 8 it is 4 % 4 = 0
    // and the round starts again. An odd count is rounded up to a full trip, so the hub shows at
    // the end.
    for (int change = 0; change < changes; change += 2) {
        const Trip& trip = kTrips[static_cast<size_t>(change / 2) % kTrips.size()];
        run(driver, fmt::format("tap {}", trip.button));
        // Waiting for the screen first makes the tap on the close button meant for it, not for the
        // hub.
        run(driver, fmt::format("await {}", trip.screen));
        run(driver, "tap Button_Close");
        run(driver, "await Cubehall.csb");
    }
}

} // namespace

void measureIdle(const std::filesystem::path& dataDir) {
    constexpr double kSettling = 3;
    constexpr double kMeasured = 10;
    withGame({.dataDir = dataDir, .realTime = true}, [&](engine::MainLoop& loop, host::ScriptDriver& driver) {
        reachQuietHub(driver);
        host::Frames frames(loop);
        // Lets the work of arriving at the hub die down before the first reading.
        frames.runFor(kSettling);
        const double processorBefore = processorSeconds();
        const auto before = std::chrono::steady_clock::now();
        frames.runFor(kMeasured);
        // The wall time is measured too, as the run need not last exactly ten seconds. 0.08 s of
        // processor time over 10 s gives a share of 0.008; several busy threads could bring it
        // above 1.
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        std::cout << fmt::format("idle {} {}", (processorSeconds() - processorBefore) / wall, residentSize())
                  << std::endl;
    });
}

void measureGrowth(const std::filesystem::path& dataDir) {
    // The first few hundred changes fill caches: the pictures and texts of the screens, the Java heap and the
    // allocator's free lists. Beyond them, a thousand more changes add less than a megabyte.
    constexpr int kWarmupChanges = 200;
    constexpr int kChanges = 200;
    withGame({.dataDir = dataDir}, [&](engine::MainLoop&, host::ScriptDriver& driver) {
        reachQuietHub(driver);
        changeScreens(driver, kWarmupChanges);
        // Read on the hub after whole rounds of trips, as is the second reading, so both see the
        // same screen.
        const long before = residentSize();
        changeScreens(driver, kChanges);
        const long after = residentSize();
        // Relative to the first reading: from 80,000 to 80,800 kilobytes is 0.01. It is negative
        // if memory shrank.
        std::cout << fmt::format("growth {}", static_cast<double>(after - before) / static_cast<double>(before))
                  << std::endl;
    });
}

} // namespace bench
