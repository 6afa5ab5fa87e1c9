#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace engine {

/// The frames of a sheet, by name in byte order.
using FrameSheet = std::map<std::string, SpriteFrame>;

/// Nothing, with a log line, when the file is missing or malformed. assets/README.md describes its lines.
[[nodiscard]] std::optional<FrameSheet> loadFrameSheet(const std::string& file);

/// Keeps the frames of all sheets by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    /// A name that is known already keeps its frame.
    void addFrames(const FrameSheet& sheet) { m_frames.insert(sheet.begin(), sheet.end()); }
    /// Null for an unknown name.
    [[nodiscard]] const SpriteFrame* getFrame(const std::string& name) const;

private:
    FrameSheet m_frames;
};

} // namespace engine
