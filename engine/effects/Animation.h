#pragma once

#include "engine/actions/Tween.h"
#include "engine/render/Texture.h"

#include <unordered_map>

namespace engine {

/// Frames to show one after another.
class Animation : public Ref {
public:
    explicit Animation(std::vector<SpriteFrame> frames) : m_frames(std::move(frames)) {}

    [[nodiscard]] const std::vector<SpriteFrame>& getFrames() const { return m_frames; }
    /// In seconds; 0 at first.
    [[nodiscard]] float getDelayPerFrame() const { return m_delayPerFrame; }
    void setDelayPerFrame(float seconds) { m_delayPerFrame = seconds; }

private:
    std::vector<SpriteFrame> m_frames;
    float m_delayPerFrame = 0;
};

/// Plays an animation once, on a sprite.
[[nodiscard]] TweenPtr animate(const Animation& animation);

/// Keeps animations by name.
class AnimationCache {
public:
    static AnimationCache& getInstance();

    void addAnimation(RefPtr<Animation> animation, const std::string& name) {
        m_animations[name] = std::move(animation);
    }
    /// Null for an unknown name.
    [[nodiscard]] RefPtr<Animation> getAnimation(const std::string& name) const;

private:
    std::unordered_map<std::string, RefPtr<Animation>> m_animations;
};

} // namespace engine
