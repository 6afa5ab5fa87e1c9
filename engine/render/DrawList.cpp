#include "engine/render/DrawList.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

// Changes closer than this are painted as one, since each part costs a pass over the commands.
constexpr int kNearby = 32;
// Beyond so many parts, their box is painted instead.
constexpr size_t kMostParts = 8;

/// Adds a changed rectangle to the parts, joining it with every part that it overlaps or comes near, until none do.
void addChange(std::vector<PixelRect>& parts, PixelRect rect) {
    // The rectangle and each part are never empty, so that they overlap where each begins before the other ends.
    const auto isNear = [&](const PixelRect& part) {
        return rect.x < part.x + part.width + kNearby && part.x - kNearby < rect.x + rect.width &&
               rect.y < part.y + part.height + kNearby && part.y - kNearby < rect.y + rect.height;
    };
    for (auto near = std::find_if(parts.begin(), parts.end(), isNear); near != parts.end();
         near = std::find_if(parts.begin(), parts.end(), isNear)) {
        rect = rect.united(*near);
        parts.erase(near);
    }
    parts.push_back(rect);
}

} // namespace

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

std::vector<PixelRect> DrawList::changedSince(const DrawList& previous) const {
    if (surface != previous.surface)
        return {surface};
    // Pairs equal commands off in their order; whatever finds no partner has changed.
    constexpr ptrdiff_t kSearchDistance = 64;
    std::vector<PixelRect> changed;
    const auto markChanged = [&](const DrawCommand& command) {
        if (const PixelRect area = command.visibleArea().intersection(surface); !area.isEmpty())
            addChange(changed, area);
    };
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
    if (changed.size() > kMostParts) {
        const PixelRect box =
            std::accumulate(changed.begin(), changed.end(), PixelRect{},
                            [](const PixelRect& sum, const PixelRect& part) { return sum.united(part); });
        changed = {box};
    }
    return changed;
}

} // namespace engine
