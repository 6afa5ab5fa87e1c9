#pragma once

#include "engine/layout/format/Outline.h"
#include "engine/render/Texture.h"

#include <functional>

namespace engine {

/// A line of a particle or frame-sheet file: a keyword and its values. A value that is missing or malformed ends the
/// reading of the file.
class EffectLine {
public:
    explicit EffectLine(const layout::Line& line) : m_line(line) {}

    [[nodiscard]] const std::string& keyword() const { return m_line.words.front(); }
    [[nodiscard]] size_t valueCount() const { return m_line.words.size() - 1; }
    [[nodiscard]] std::string word(size_t index) const;
    [[nodiscard]] float number(size_t index) const;
    /// A whole number from `least` to `most`.
    [[nodiscard]] int integer(size_t index, int least, int most) const;
    [[nodiscard]] RefPtr<Texture> picture(size_t index) const;

    [[noreturn]] void refuse(std::string_view reason) const;

private:
    const layout::Line& m_line;
};

/// Hands out each line of a file. False, with a log line that names file and line, when it cannot be read.
[[nodiscard]] bool readEffectFile(const std::string& file, const std::function<void(const EffectLine&)>& read);

} // namespace engine
