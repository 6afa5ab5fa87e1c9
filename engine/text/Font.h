#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <unordered_map>

namespace engine {

/// One weight of Lato, backed by the system's other fonts for the characters that Lato lacks.
class Font {
public:
    static Font& named(std::string_view name);

    /// `files` are tried in their order.
    explicit Font(const std::vector<std::string>& files);
    ~Font();

    /// The width of one line at a font size of 1.
    [[nodiscard]] float measure(std::u32string_view text);
    /// Adds one line to the alpha of a picture, starting at a pixel of its baseline.
    void draw(std::u32string_view text, float pixelSize, Image& target, int x, int baseline);

private:
    class Face;
    /// A stretch of text that one face can show.
    struct Run {
        Face* face;
        std::string utf8;
    };

    std::vector<Run> splitIntoRuns(std::u32string_view text);
    Face* findFace(char32_t character);

    std::vector<std::unique_ptr<Face>> m_faces;
    std::unordered_map<char32_t, Face*> m_faceOfCharacter;
    std::unordered_map<std::u32string, float> m_widths;
};

} // namespace engine
