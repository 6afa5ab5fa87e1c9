/*
 * Turns an animation into a tween that picks the frame from the progress, and keeps animations by
 * name in one cache for the whole process.
 */
#include "engine/effects/Animation.h"

#include "engine/base/Immortal.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {

TweenPtr animate(const Animation& animation) {
    const auto count = static_cast<float>(animation.getFrames().size());
    // The tween has its own copy of the frames, so it does not need the animation afterwards. The
    // cast is made once per node instead of at each step.
    return std::make_unique<Tween>(
        count * animation.getDelayPerFrame(), [count, frames = animation.getFrames()](Node& node) {
            return [count, frames, sprite = dynamic_cast<Sprite*>(&node)](float progress) {
                // With 4 frames, a progress of 0.5 shows frame 2, and 1 gives 4, which the clamp
                // brings back to 3. Without frames the upper bound would be -1, hence the test
                // before it.
                if (sprite && !frames.empty())
                    sprite->setSpriteFrame(frames[static_cast<size_t>(std::clamp(progress * count, 0.0f, count - 1))]);
            };
        });
}

AnimationCache& AnimationCache::getInstance() {
    static Immortal<AnimationCache> instance;
    return *instance;
}

RefPtr<Animation> AnimationCache::getAnimation(const std::string& name) const {
    const auto found = m_animations.find(name);
    return found != m_animations.end() ? found->second : nullptr;
}

} // namespace engine
