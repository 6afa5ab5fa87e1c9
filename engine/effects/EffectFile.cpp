/*
 * Reads an outline file line by line and checks each value when the caller asks for it. A refusal
 * throws an error that carries the line's place, and readEffectFile catches and logs it, so the
 * callback can use values without testing them. Lines handed out before the error have had their
 * effect, so a caller must discard what it gathered when the result is false.
 */
#include "engine/effects/EffectFile.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"

#include <charconv>

namespace engine {

std::string EffectLine::word(size_t index) const {
    if (index >= valueCount())
        refuse("a value is missing");
    // Word 0 is the keyword, so value 0 is word 1.
    return layout::unquote(m_line.words[index + 1]);
}

float EffectLine::number(size_t index) const {
    const std::string text = word(index);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole word, so 12px is refused; the last test refuses inf and
    // nan, which from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        refuse(text + " is not a number");
    return value;
}

int EffectLine::integer(size_t index, int least, int most) const {
    const float value = number(index);
    // The bounds are tested before the cast, since converting a float that does not fit an int is
    // undefined.
    if (value != std::trunc(value) || value < static_cast<float>(least) || value > static_cast<float>(most))
        refuse(fmt::format("{} is not a whole number from {} to {}", word(index), least, most));
    return static_cast<int>(value);
}

RefPtr<Texture> EffectLine::picture(size_t index) const {
    auto texture = TextureCache::getInstance().tryAddImage(word(index));
    if (!texture)
        refuse("missing or unreadable picture " + word(index));
    return texture;
}

void EffectLine::refuse(std::string_view reason) const {
    throw layout::LayoutError(m_line.location, "{}: {}", keyword(), reason);
}

bool readEffectFile(const std::string& file, const std::function<void(const EffectLine&)>& read) {
    const std::string text = FileUtils::getInstance().getStringFromFile(file);
    if (text.empty()) {
        log("error:readEffectFile, missing or empty file {}", file);
        return false;
    }
    try {
        // An EffectLine refers to its line without copying it, so the callback must not keep it
        // after returning.
        for (const layout::Line& line : layout::readOutline(file, text))
            read(EffectLine(line));
        return true;
    } catch (const layout::LayoutError& error) {
        log("error:readEffectFile, {}", error.what());
        return false;
    }
}

} // namespace engine
