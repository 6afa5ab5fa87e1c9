/*
 * Fills the settings from a file with one keyword a line. Range keywords go through a table of
 * pointers to fields and the others through a chain of tests; an unknown one refuses the line,
 * which makes the whole load fail.
 */
#include "engine/effects/ParticleSettings.h"

#include "engine/effects/EffectFile.h"

#include <map>

namespace engine {

namespace {

constexpr int kMaxParticles = 2000;

void readLine(ParticleSettings& settings, const EffectLine& line) {
    // The pointers lead into the settings passed in, so the table is made anew at each call.
    const std::map<std::string_view, ParticleSettings::Range*> ranges{
        {"life", &settings.life},   {"x", &settings.x},       {"y", &settings.y},      {"angle", &settings.angle},
        {"speed", &settings.speed}, {"size", &settings.size}, {"spin", &settings.spin}};
    const std::string& keyword = line.keyword();
    // A single value serves as both ends: life 2 gives each particle exactly 2, while life 1 3
    // spreads them between. Without a value, number(0) refuses the line.
    if (const auto range = ranges.find(keyword); range != ranges.end())
        *range->second = {line.number(0), line.number(line.valueCount() > 1 ? 1 : 0)};
    else if (keyword == "picture")
        settings.pictures.push_back(line.picture(0));
    else if (keyword == "additive")
        settings.blendMode = BlendMode::Additive;
    else if (keyword == "count")
        settings.count = line.integer(0, 1, kMaxParticles);
    else if (keyword == "duration")
        settings.duration = line.number(0);
    else if (keyword == "gravity")
        settings.gravity = line.number(0);
    else
        line.refuse("unknown keyword");
}

} // namespace

std::optional<ParticleSettings> ParticleSettings::load(const std::string& file) {
    // Starts from the defaults, so a file names just what differs. A repeated keyword replaces the
    // earlier value, except picture, which adds one.
    ParticleSettings settings;
    if (!readEffectFile(file, [&](const EffectLine& line) { readLine(settings, line); }))
        return {};
    return settings;
}

} // namespace engine
