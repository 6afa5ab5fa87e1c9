#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <vector>

namespace engine {

/// What a particle file says; assets/README.md describes its lines.
struct ParticleSettings {
    /// Each particle draws its own value from between the two.
    struct Range {
        float least = 0;
        float most = 0;
    };

    std::vector<RefPtr<Texture>> pictures;
    BlendMode blendMode = BlendMode::Normal;
    int count = 0;
    float duration = 0;
    Range life{1, 1};
    Range x;
    Range y;
    Range angle{0, 360};
    Range speed;
    float gravity = 0;
    Range size{32, 32};
    Range spin;

    /// Nothing, with a log line, when the file is missing or malformed.
    [[nodiscard]] static std::optional<ParticleSettings> load(const std::string& file);
};

} // namespace engine
