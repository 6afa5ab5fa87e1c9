/*
 * Turns a frame sheet into an animation by loading its frames into the shared sprite frame cache
 * and collecting them from there. The ordered animation is stored under the sheet's path and
 * shared by later callers, while the shuffled one is built afresh and not stored.
 */
#include "framework/widgets/effects/AnimationMan.h"

#include "engine/effects/SpriteFrameCache.h"
#include "engine/files/FileUtils.h"
#include "framework/core/util/Random.h"

#include <algorithm>
#include <random>

namespace qel {

using namespace engine;

namespace {

std::vector<SpriteFrame> loadFrames(const std::string& plist) {
    // A missing file and a sheet that fails to load both end as an empty list, which the callers
    // turn into null.
    const auto sheet = FileUtils::getInstance().isFileExist(plist) ? loadFrameSheet(plist) : std::nullopt;
    if (!sheet)
        return {};
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    cache.addFrames(*sheet);
    std::vector<SpriteFrame> frames;
    for (const auto& [name, frame] : *sheet)
        frames.push_back(*cache.getFrame(name));
    return frames;
}

} // namespace

RefPtr<Animation> AnimationMan::createAnimation(const std::string& plist) {
    AnimationCache& cache = AnimationCache::getInstance();
    if (auto cached = cache.getAnimation(plist))
        return cached;
    std::vector<SpriteFrame> frames = loadFrames(plist);
    // A failure is not cached, so a later call tries the file again.
    if (frames.empty())
        return nullptr;
    auto animation = makeRef<Animation>(std::move(frames));
    cache.addAnimation(animation, plist);
    return animation;
}

RefPtr<Animation> AnimationMan::createRandomAnimation(const std::string& plist) {
    std::vector<SpriteFrame> frames = loadFrames(plist);
    std::shuffle(frames.begin(), frames.end(), std::minstd_rand(Random::i32RandomUniform()));
    return frames.empty() ? nullptr : makeRef<Animation>(std::move(frames));
}

} // namespace qel
