// The benchmark of `./test bench`: measures the game beside its floors, prints "name value target ok|MISS" for each,
// and ends with status 1 when one misses; `bench idle` measures the idle line alone. What must run inside the game's
// process, with its Java part and server, runs as `bench MODE ...` in a process of its own.
#include "host/Allocator.h"
#include "tests/bench/Child.h"
#include "tests/bench/Modes.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kMatches = 50;
constexpr int kManyMatches = 500;
constexpr int kLaunches = 15;
constexpr int kIdleRuns = 3;
constexpr double kKilobytesPerMegabyte = 1024;
constexpr double kIdleTarget = 0.008;
constexpr double kWindowTarget = 110;
constexpr double kPercent = 100;

struct Programs {
    fs::path game;
    fs::path window;
    fs::path self;
    fs::path logs;
};

/// One line of the table; a value above its target misses, and then the result is false.
bool report(const std::string& name, double value, double target, const std::string& unit, double scale = 1) {
    std::cout << fmt::format("{} {:.2f}{} {:g}{} {}", name, value * scale, unit, target * scale, unit,
                             value <= target ? "ok" : "MISS")
              << std::endl;
    return value <= target;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Seconds from the start of the program until it says "ok", its first line.
double timeToFirstAnswer(Child& child) {
    const auto line = child.readLine();
    const double seconds = secondsSince(child.startedAt());
    if (line != "ok")
        throw std::runtime_error("a launch answered " + line.value_or("nothing"));
    return seconds;
}

/// Starts the game on the folder, headless, and waits for its hub; returns the seconds that took.
double launchToHub(const Programs& programs, const fs::path& dataDir) {
    Child game({programs.game, "--headless", "--data", dataDir, "--script", "-"}, programs.logs / "launch.log");
    game.writeLine("await Cubehall.csb");
    const double seconds = timeToFirstAnswer(game);
    if (!game.finish())
        throw std::runtime_error("the game did not end cleanly after its launch");
    return seconds;
}

/// The lines that a mode of this program prints, split into words.
std::vector<std::vector<std::string>> runMode(const Programs& programs, const std::vector<std::string>& arguments) {
    std::vector<std::string> command{programs.self};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Child child(command, programs.logs / (arguments.front() + ".log"));
    std::vector<std::vector<std::string>> lines;
    while (const auto line = child.readLine()) {
        std::istringstream words(*line);
        lines.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    if (!child.finish() || lines.empty())
        throw std::runtime_error(fmt::format("bench {} failed; see {}", fmt::join(arguments, " "),
                                             (programs.logs / (arguments.front() + ".log")).string()));
    return lines;
}

/// The tour leaves its screenshots in a folder of its own, which its log names.
void removeTourPictures(const fs::path& log) {
    constexpr std::string_view kNaming = "The tour's screenshots are in ";
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (const size_t start = line.find(kNaming); start != std::string::npos)
            fs::remove_all(line.substr(start + kNaming.size()));
    }
}

/// The display of the window that idles: the one set, or else a virtual one of our own for as long as this lives.
class Display {
public:
    explicit Display(const fs::path& log) {
        if (std::getenv("DISPLAY"))
            return;
        // Xvfb picks a free display number itself and tells it on the descriptor given.
        m_server.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1600x24", "-nolisten", "tcp"},
            log);
        const auto number = m_server->readLine();
        if (!number || number->empty())
            throw std::runtime_error("Xvfb did not start; see " + log.string());
        setenv("DISPLAY", (":" + *number).c_str(), 1);
    }
    ~Display() {
        if (m_server) {
            unsetenv("DISPLAY");
            m_server->terminate();
        }
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

private:
    std::optional<Child> m_server;
};

double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

struct IdleRuns {
    std::vector<double> shares;
    std::vector<double> windowSizes;
};

/// A still hub in a window, three times, since a neighbour's work on the machine lands in one run or another.
IdleRuns measureIdleRuns(const Programs& programs, const fs::path& dataDir) {
    IdleRuns runs;
    {
        const Display display(programs.logs / "display.log");
        for (int run = 0; run < kIdleRuns; ++run) {
            const auto line = runMode(programs, {"idle", dataDir}).at(0);
            runs.shares.push_back(std::stod(line.at(1)));
            runs.windowSizes.push_back(std::stod(line.at(2)) / kKilobytesPerMegabyte);
        }
    }
    for (size_t run = 0; run < runs.shares.size(); ++run)
        std::cerr << fmt::format("bench: idle {:.2f}% of a core, {:.1f} MB resident\n", kPercent * runs.shares[run],
                                 runs.windowSizes[run]);
    return runs;
}

bool reportIdle(const IdleRuns& runs) {
    return report("idle", median(runs.shares), kIdleTarget, "%", kPercent);
}

/// A folder of its own for the run, and the programs beside this one.
Programs startRun() {
    std::string rootText = (fs::temp_directory_path() / "tumblevex-bench-XXXXXX").string();
    if (!mkdtemp(rootText.data()))
        throw std::runtime_error("cannot make a folder");
    const fs::path root(rootText);
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    std::cerr << "bench: working in " << root.string() << std::endl;
    return {folder / "tumblevex", folder / "bench_window", folder / "bench", root};
}

/// A player with that many matches, who has played once before.
fs::path preparePlayer(const Programs& programs, const std::string& name, int matches) {
    const fs::path dataDir = programs.logs / name;
    (void)launchToHub(programs, dataDir);
    addMatches(dataDir, matches);
    return dataDir;
}

/// The idle line alone, on a player like the whole run's.
int runIdle() {
    const Programs programs = startRun();
    const bool held = reportIdle(measureIdleRuns(programs, preparePlayer(programs, "matches50", kMatches)));
    fs::remove_all(programs.logs);
    return held ? 0 : 1;
}

int runAll() {
    const Programs programs = startRun();
    const fs::path& root = programs.logs;
    const fs::path few = preparePlayer(programs, "matches50", kMatches);
    const fs::path many = preparePlayer(programs, "matches500", kManyMatches);

    // Launch: a returning player's start, against the Java machine and a window alone, taking turns.
    std::vector<double> launches;
    std::vector<double> floors;
    (void)launchToHub(programs, root / "launch");
    for (int i = 0; i < kLaunches; ++i) {
        launches.push_back(launchToHub(programs, root / "launch"));
        Child window({programs.window}, root / "window.log", {"SDL_VIDEODRIVER=dummy"});
        floors.push_back(timeToFirstAnswer(window));
        if (!window.finish())
            throw std::runtime_error("the window program failed");
    }
    std::cerr << fmt::format("bench: launch {:.3f} s, Java machine and window {:.3f} s\n", median(launches),
                             median(floors));

    // Frames: the worst of the three at the 99th percentile, each against SDL on the same draw list.
    std::map<std::string, std::vector<std::string>> frames;
    for (const auto& arguments : {std::vector<std::string>{"frames", "hub", "hub50", few},
                                  std::vector<std::string>{"frames", "hub", "hub500", many},
                                  std::vector<std::string>{"frames", "tour", root / "tour"}})
        for (auto& line : runMode(programs, arguments))
            frames[line.at(1)] = line;
    double worstFrame = 0;
    std::map<std::string, double> frameTimes;
    for (const char* name : {"hub50", "board", "win"}) {
        const auto& line = frames.at(name);
        const double ratio = std::stod(line.at(2)) / std::stod(line.at(3));
        std::cerr << fmt::format("bench: {} frame {:.2f} ms at the 99th percentile, SDL {:.2f} ms, median {:.2f} ms\n",
                                 name, 1e3 * std::stod(line.at(2)), 1e3 * std::stod(line.at(3)),
                                 1e3 * std::stod(line.at(4)));
        frameTimes[name] = std::stod(line.at(2));
        worstFrame = std::max(worstFrame, ratio);
    }
    std::cerr << fmt::format("bench: hub500 frame {:.2f} ms at the 99th percentile, median {:.2f} ms\n",
                             1e3 * std::stod(frames.at("hub500").at(2)), 1e3 * std::stod(frames.at("hub500").at(4)));

    const CodecTimes codec = measureCodec(kMatches);
    std::cerr << fmt::format("bench: codec {:.1f} us, jsoncpp and zlib {:.1f} us\n", 1e6 * codec.game,
                             1e6 * codec.floor);

    const IdleRuns idle = measureIdleRuns(programs, few);

    // The whole tour, as ./play plays it without a display.
    Child tour({programs.game, "--headless", "--data", root / "memory"}, root / "memory.log");
    if (!tour.finish())
        throw std::runtime_error("the tour failed");
    const double peak = static_cast<double>(tour.usage().ru_maxrss) / kKilobytesPerMegabyte;
    removeTourPictures(root / "memory.log");

    const double growth = std::stod(runMode(programs, {"growth", few}).at(0).at(1));

    constexpr double kFrameTarget = 1.25;
    constexpr double kFrameTimeTarget = 0.008;
    constexpr double kLaunchTarget = 2.5;
    constexpr double kCodecTarget = 1.3;
    constexpr double kScaleTarget = 1.5;
    constexpr double kMemoryTarget = 90;
    constexpr double kGrowthTarget = 0.02;
    constexpr double kMilliseconds = 1000;
    const std::array held{
        report("frame hub50", frameTimes.at("hub50"), kFrameTimeTarget, "ms", kMilliseconds),
        report("frame board", frameTimes.at("board"), kFrameTimeTarget, "ms", kMilliseconds),
        report("frame win", frameTimes.at("win"), kFrameTimeTarget, "ms", kMilliseconds),
        report("frame", worstFrame, kFrameTarget, "x"),
        report("launch", median(launches) / median(floors), kLaunchTarget, "x"),
        report("codec", codec.game / codec.floor, kCodecTarget, "x"),
        report("scale", std::stod(frames.at("hub500").at(4)) / std::stod(frames.at("hub50").at(4)), kScaleTarget, "x"),
        reportIdle(idle),
        report("window", median(idle.windowSizes), kWindowTarget, "MB"),
        report("memory", peak, kMemoryTarget, "MB"),
        report("growth", growth, kGrowthTarget, "%", kPercent)};
    fs::remove_all(root);
    return std::all_of(held.begin(), held.end(), std::identity()) ? 0 : 1;
}

} // namespace
} // namespace bench

int main(int argc, char** argv) {
    // The modes that run the game run it as its own program does.
    host::setUpAllocator();
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        if (arguments.empty())
            return bench::runAll();
        if (arguments == std::vector<std::string>{"idle"})
            return bench::runIdle();
        const std::string& mode = arguments.front();
        const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
        if (mode == "frames")
            bench::measureFrames(rest);
        else if (mode == "idle")
            bench::measureIdle(rest.at(0));
        else if (mode == "growth")
            bench::measureGrowth(rest.at(0));
        else
            throw std::runtime_error(
                "usage: bench [idle | frames hub NAME DATA | frames tour DATA | idle DATA | growth DATA]");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << std::endl;
        return 1;
    }
}
