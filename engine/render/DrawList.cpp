#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace engine {

namespace {

// Each part costs a pass over the commands and a request to the window, about what painting this many more pixels
// costs, so that two changes are painted as one where their box holds no more than that beyond them.
constexpr int64_t kPixelsPerPart = 512;
// Beyond so many parts, those that waste the least pixels together are joined.
constexpr size_t kMostParts = 12;

/// What painting the two as one costs beyond painting each alone, in pixels; overlapping ones must be one.
int64_t wasteOfJoining(const PixelRect& a, const PixelRect& b) {
    if (!a.intersection(b).isEmpty())
        return 0;
    return a.united(b).area() - a.area() - b.area();
}

/// Adds a changed rectangle to the parts, joining it with every part that it overlaps or lies close to, until none do.
void addChange(std::vector<PixelRect>& parts, PixelRect rect) {
    const auto isNear = [&](const PixelRect& part) { return wasteOfJoining(rect, part) <= kPixelsPerPart; };
    for (auto near = std::find_if(parts.begin(), parts.end(), isNear); near != parts.end();
         near = std::find_if(parts.begin(), parts.end(), isNear)) {
        rect = rect.united(*near);
        parts.erase(near);
    }
    parts.push_back(rect);
}

/// Joins the two parts that waste the least together, until no more than the most are left.
void limitParts(std::vector<PixelRect>& parts) {
    while (parts.size() > kMostParts) {
        std::pair<size_t, size_t> best{0, 1};
        int64_t leastWaste = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < parts.size(); ++i) {
            for (size_t j = i + 1; j < parts.size(); ++j) {
                if (const int64_t waste = wasteOfJoining(parts[i], parts[j]); waste < leastWaste)
                    std::tie(best, leastWaste) = std::pair(std::pair(i, j), waste);
            }
        }
        const PixelRect joined = parts[best.first].united(parts[best.second]);
        parts.erase(parts.begin() + static_cast<ptrdiff_t>(best.second));
        parts.erase(parts.begin() + static_cast<ptrdiff_t>(best.first));
        addChange(parts, joined);
    }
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
        const PixelRect area = command.visibleArea().intersection(surface);
        if (area.isEmpty())
            return;
        addChange(changed, area);
        // Where much changes, the parts are joined as they come, since finding the two to join takes longer the more
        // there are.
        if (changed.size() > 2 * kMostParts)
            limitParts(changed);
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
    limitParts(changed);
    return changed;
}

} // namespace engine
