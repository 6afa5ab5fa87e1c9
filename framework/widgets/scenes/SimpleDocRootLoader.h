#pragma once

#include "engine/scene/Scene.h"

namespace qel {

/// Reads a scene file with the framework's loader library in one call. Each gives null when the file cannot be read.
class SimpleDocRootLoader {
public:
    [[nodiscard]] static engine::RefPtr<engine::Scene> loadScene(const std::string& file, engine::Ref* owner);
    [[nodiscard]] static engine::RefPtr<engine::Scene> loadScene(const std::string& file, engine::Size parentSize,
                                                                 engine::Ref* owner);
    [[nodiscard]] static engine::RefPtr<engine::Node> loadNode(const std::string& file, engine::Ref* owner);
    [[nodiscard]] static engine::RefPtr<engine::Node> loadNode(const std::string& file, engine::Size parentSize,
                                                               engine::Ref* owner);
};

} // namespace qel
