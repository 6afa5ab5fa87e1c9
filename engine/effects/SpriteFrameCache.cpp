/*
 * Reads a sheet file into named frames, each a rectangle of a picture, and looks frames up by name
 * in one shared cache. The order of lines matters: a picture line sets the texture for the frame
 * and grid lines after it, until the next picture line. One refused line discards the whole sheet.
 */
#include "engine/effects/SpriteFrameCache.h"

#include "engine/base/Immortal.h"
#include "engine/effects/EffectFile.h"

namespace engine {

namespace {

constexpr int kMaxGridSide = 30;

void readFrame(FrameSheet& sheet, const RefPtr<Texture>& texture, const EffectLine& line) {
    const PixelRect whole = texture->getImage().getBounds();
    // The corner is checked first, so that at least one pixel remains for the size: in a picture
    // 64 wide, x may be 0 to 63, and an x of 60 allows a width of 1 to 4.
    const int x = line.integer(1, 0, whole.width - 1);
    const int y = line.integer(2, 0, whole.height - 1);
    sheet[line.word(0)] = {texture, {x, y, line.integer(3, 1, whole.width - x), line.integer(4, 1, whole.height - y)}};
}

void readGrid(FrameSheet& sheet, const RefPtr<Texture>& texture, const EffectLine& line) {
    const int columns = line.integer(1, 1, kMaxGridSide);
    const int rows = line.integer(2, 1, kMaxGridSide);
    // The division drops the remainder: 100 pixels in 3 columns give cells 33 wide, and the last
    // pixel belongs to none.
    const int width = texture->getImage().getWidth() / columns;
    const int height = texture->getImage().getHeight() / rows;
    for (int index = 0; index < columns * rows; ++index) {
        // Cells are numbered row by row from 001. With 4 columns, index 5 is named 006 and lies in
        // column 1 of row 1, both counted from 0. A name already in the sheet is overwritten.
        sheet[fmt::format("{}{:03}", line.word(0), index + 1)] = {
            texture, {index % columns * width, index / columns * height, width, height}};
    }
}

} // namespace

std::optional<FrameSheet> loadFrameSheet(const std::string& file) {
    FrameSheet sheet;
    RefPtr<Texture> texture;
    const bool isRead = readEffectFile(file, [&](const EffectLine& line) {
        if (line.keyword() == "picture")
            texture = line.picture(0);
        else if (!texture)
            line.refuse("a picture must come first");
        else if (line.keyword() == "frame")
            readFrame(sheet, texture, line);
        else if (line.keyword() == "grid")
            readGrid(sheet, texture, line);
        else
            line.refuse("unknown keyword");
    });
    return isRead ? std::optional(std::move(sheet)) : std::nullopt;
}

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static Immortal<SpriteFrameCache> instance;
    return *instance;
}

const SpriteFrame* SpriteFrameCache::getFrame(const std::string& name) const {
    const auto found = m_frames.find(name);
    // The pointer leads to the cache's own entry, so it is valid only as long as that entry
    // remains.
    return found != m_frames.end() ? &found->second : nullptr;
}

} // namespace engine
