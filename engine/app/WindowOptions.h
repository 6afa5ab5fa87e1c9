#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title{};
    /// In pixels. By default 640 by 1136, which a real window scales down until it fits the display.
    std::optional<Size> size{};
    bool headless = false;
};

inline constexpr Size kDefaultFrameSize{640, 1136};

} // namespace engine
