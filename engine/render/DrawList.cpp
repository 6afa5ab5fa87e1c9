#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

std::vector<Vertex> DrawCommand::toTriangles() const {
    if (!triangles.empty())
        return triangles;
    const auto corner = [&](bool right, bool lower) {
        const auto pointOf = [](const PixelRect& rect, bool atRight, bool atBottom) {
            return Vec2{static_cast<float>(rect.x + (atRight ? rect.width : 0)),
                        static_cast<float>(rect.y + (atBottom ? rect.height : 0))};
        };
        return Vertex{pointOf(bounds, right, lower), pointOf(source, right != flippedX, lower != flippedY), color};
    };
    return {corner(false, false), corner(true, false), corner(true, true),
            corner(false, false), corner(true, true),  corner(false, true)};
}

bool DrawCommand::batchesWith(const DrawCommand& next) const {
    return texture.get() == next.texture.get() && blendMode == next.blendMode && clip == next.clip;
}

size_t DrawList::countDrawCalls() const {
    size_t calls = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        if (i == 0 || !commands[i - 1].batchesWith(commands[i]))
            ++calls;
    }
    return calls;
}

PixelRect DrawList::changedSince(const DrawList& previous) const {
    if (surface != previous.surface)
        return surface;
    // Pairs equal commands off in their order; whatever finds no partner has changed.
    constexpr ptrdiff_t kSearchDistance = 64;
    PixelRect changed;
    const auto markChanged = [&](const DrawCommand& command) { changed = changed.united(command.visibleArea()); };
    auto unpaired = previous.commands.begin();
    for (const DrawCommand& command : commands) {
        const auto searchEnd = unpaired + std::min(kSearchDistance, previous.commands.end() - unpaired);
        const auto partner = std::find(unpaired, searchEnd, command);
        if (partner == searchEnd) {
            markChanged(command);
            continue;
        }
        std::for_each(unpaired, partner, markChanged);
        unpaired = partner + 1;
    }
    std::for_each(unpaired, previous.commands.end(), markChanged);
    return changed;
}

} // namespace engine
