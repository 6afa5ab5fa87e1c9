#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What the benchmark measures in a process of its own. Each prints its results on standard output, a line each.
namespace bench {

/// The value below which that share of the samples lies.
[[nodiscard]] double percentile(std::vector<double> samples, double share);

/// "hub NAME": frames of the hub, reached on that data folder. "tour": the board in mid-roll and the win dialog, on
/// the way through the tour on a new folder. Each prints "frame NAME GAME_P99 SDL_P99 GAME_MEDIAN" in seconds.
void measureFrames(const std::vector<std::string>& arguments);
/// "idle DATA": prints "idle SHARE KILOBYTES", the share of a core that a still hub takes in real time in a window of
/// the display, and the resident size then.
void measureIdle(const std::filesystem::path& dataDir);
/// "growth DATA": prints "growth SHARE", how much more memory is resident after the screen changes than before.
void measureGrowth(const std::filesystem::path& dataDir);

/// Gives the player of the data folder that many more matches against the house; the game must have run there once.
void addMatches(const std::filesystem::path& dataDir, int count);

struct CodecTimes {
    double game = 0;
    double floor = 0;
};
/// The median time of a request out and a reply of that many matches in, and of jsoncpp and zlib alone on that text.
[[nodiscard]] CodecTimes measureCodec(int matches);

} // namespace bench
