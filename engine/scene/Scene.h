#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of everything that shows at one time.
class Scene : public Layer {
public:
    [[nodiscard]] static RefPtr<Scene> create() { return makeRef<Scene>(); }
};

} // namespace engine
