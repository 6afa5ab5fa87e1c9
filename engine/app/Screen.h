#pragma once

#include "engine/render/DrawList.h"

#include <memory>
#include <span>

struct SDL_Window;

namespace engine {

/// Brings recorded frames into a window.
class Screen {
public:
    virtual ~Screen() = default;

    /// In pixels.
    [[nodiscard]] virtual Size getSize() const = 0;
    /// Outside the parts in `changed`, which do not overlap, the frame is like the one shown before.
    virtual void show(const DrawList& frame, std::span<const PixelRect> changed) = 0;
};

/// Draws through GL. Null where that is missing or only emulated, which takes many times the processor time of
/// painting in software.
[[nodiscard]] std::unique_ptr<Screen> createHardwareScreen(SDL_Window* window);
/// Whether GL could run on a graphics device here, found without loading GL: an emulated one alone costs some fifty
/// megabytes to load, only to be refused.
[[nodiscard]] bool mayDrawThroughGl();
[[nodiscard]] std::unique_ptr<Screen> createSoftwareScreen(SDL_Window* window);

} // namespace engine
