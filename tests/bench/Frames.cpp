#include "host/Frames.h"
#include "engine/app/Director.h"
#include "engine/render/SoftwarePainter.h"
#include "host/device/Installation.h"
#include "tests/bench/Game.h"
#include "tests/bench/Modes.h"
#include "tests/bench/SdlReplay.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>

namespace bench {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kWarmupFrames = 20;
constexpr int kMeasuredFrames = 400;
// Far enough into the tumble of the dice that they fly.
constexpr double kIntoTheRoll = 0.4;

template <typename Work>
double timeOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

/// Frames of what shows now, the game's own and SDL's replay of the same draw list taking turns, so that a change in
/// the machine's load strikes both alike. Game time stands still, so every frame shows the same moment.
void measureNow(const std::string& name) {
    engine::Director& director = engine::Director::getInstance();
    engine::SoftwarePainter painter;
    engine::Image canvas;
    SdlReplay replay;
    std::vector<double> game;
    std::vector<double> floor;
    for (int frame = 0; frame < kWarmupFrames + kMeasuredFrames; ++frame) {
        engine::DrawList list;
        const double gameTime = timeOf([&] {
            director.step(0);
            list = director.recordFrame();
            if (canvas.getBounds() != list.surface)
                canvas = engine::Image(list.surface.width, list.surface.height, engine::kBlack);
            painter.paint(list, canvas, list.surface);
        });
        replay.prepare(list);
        const double floorTime = timeOf([&] { replay.paint(list); });
        if (frame >= kWarmupFrames) {
            game.push_back(gameTime);
            floor.push_back(floorTime);
        }
    }
    constexpr double kWorst = 0.99;
    constexpr double kMiddle = 0.5;
    std::cout << fmt::format("frame {} {} {} {}", name, percentile(game, kWorst), percentile(floor, kWorst),
                             percentile(game, kMiddle))
              << std::endl;
}

/// Plays the tour up to its result, measuring the board once the first roll is under way and the win dialog.
void measureTour(engine::MainLoop& loop, host::ScriptDriver& driver) {
    std::ifstream script(host::Installation::find().tour);
    bool rolled = false;
    for (std::string line; std::getline(script, line);) {
        // The result shows when the tour takes its picture.
        if (line == "shot 09-result.png") {
            measureNow("win");
            return;
        }
        if (line.empty() || line.front() == '#' || line.starts_with("shot "))
            continue;
        run(driver, line);
        if (!rolled && line == "tap Button_Roll") {
            rolled = true;
            host::Frames(loop).runFor(kIntoTheRoll);
            measureNow("board");
        }
    }
    throw std::runtime_error("the tour shows no win");
}

} // namespace

double percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        return NAN;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

void measureFrames(const std::vector<std::string>& arguments) {
    if (arguments.at(0) == "tour") {
        constexpr uint64_t kTourSeed = 1;
        return withGame({.dataDir = arguments.at(1), .seed = kTourSeed}, measureTour);
    }
    withGame({.dataDir = arguments.at(2)}, [&](engine::MainLoop&, host::ScriptDriver& driver) {
        reachQuietHub(driver);
        measureNow(arguments.at(1));
    });
}

} // namespace bench
