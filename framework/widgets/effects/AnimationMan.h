#pragma once

#include "engine/effects/Animation.h"

namespace qel {

/// Builds frame animations from frame sheets. Each is null when its file is missing, malformed or without frames.
class AnimationMan {
public:
    /// The frames in the order of their names. It is cached, with whatever delay a caller sets on it.
    [[nodiscard]] static engine::RefPtr<engine::Animation> createAnimation(const std::string& plist);
    /// The frames shuffled, anew each time.
    [[nodiscard]] static engine::RefPtr<engine::Animation> createRandomAnimation(const std::string& plist);
};

} // namespace qel
