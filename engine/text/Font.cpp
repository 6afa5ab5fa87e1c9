/*
 * Measures and draws single lines of text with SDL_ttf, taking characters that one font file lacks
 * from another. Font::named picks a shared font by weight; measure and draw both split the text
 * into runs, and findFace chooses the face for each character. A Face opens its file separately
 * for measuring and for drawing. Widths, chosen faces and opened fonts are all remembered between
 * calls.
 */
#include "engine/text/Font.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/render/Surface.h"
#include "engine/render/pixels/Filters.h"
#include "engine/text/SystemFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Texts are measured once at a large size and scaled, so that lines break alike at every scale of the window.
constexpr int kMeasuringSize = 256;
constexpr size_t kMaxRememberedWidths = 8192;
// Sizes are whole numbers, but at an eighth of the usual 72 dots per inch they count eighths of a pixel.
constexpr int kSizeStepsPerPixel = 8;
// Gives 9 dots per inch: a size of 100 is then 100 * 9 / 72 = 12.5 pixels.
constexpr unsigned kDotsPerInch = 72 / kSizeStepsPerPixel;

FontWeight weightOf(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Black is tested first, so a name with both words counts as Black. A name with neither is
    // Regular.
    if (lower.find("black") != std::string::npos)
        return FontWeight::Black;
    return lower.find("bold") != std::string::npos ? FontWeight::Bold : FontWeight::Regular;
}

} // namespace

/// One font file, opened when it is first needed.
class Font::Face {
public:
    explicit Face(std::string file) : m_file(std::move(file)) {}

    bool provides(char32_t character) {
        return open(m_measuring, TTF_HINTING_NONE) && TTF_GlyphIsProvided32(m_measuring.get(), character);
    }

    float measure(const std::string& utf8) {
        int width = 0;
        if (open(m_measuring, TTF_HINTING_NONE))
            TTF_SizeUTF8(m_measuring.get(), utf8.c_str(), &width, nullptr);
        // Scales the result to a font size of 1: 512 pixels at size 256 give 2, which means 40
        // pixels at size 20. A file that cannot be opened gives 0.
        return static_cast<float>(width) / kMeasuringSize;
    }

    void draw(const std::string& utf8, float pixelSize, Image& target, int x, int baseline) {
        if (!open(m_drawing, TTF_HINTING_LIGHT_SUBPIXEL))
            return;
        // Rounds to eighths of a pixel: 12.3 pixels become 98 steps, or 12.25 pixels.
        const int size = static_cast<int>(std::lround(pixelSize * kSizeStepsPerPixel));
        // Changing the size makes SDL_ttf discard its cached glyphs, so it is done only when the
        // size differs from the last one.
        if (std::exchange(m_drawingSize, size) != size)
            TTF_SetFontSizeDPI(m_drawing.get(), size, kDotsPerInch, kDotsPerInch);
        const Surface glyphs(TTF_RenderUTF8_Blended(m_drawing.get(), utf8.c_str(), {255, 255, 255, 255}));
        // The rendered surface begins one ascent above the baseline: with the baseline at row 40
        // and an ascent of 30, it goes in at row 10.
        if (const auto image = toImage(glyphs.get()))
            addCoverage(target, *image, x, baseline - TTF_FontAscent(m_drawing.get()));
    }

private:
    using OpenFont = Handle<TTF_Font, TTF_CloseFont>;

    bool open(OpenFont& font, int hinting) {
        // A failed opening leaves the handle empty, so the next call tries again.
        if (!font && (TTF_WasInit() || TTF_Init() == 0)) {
            font.reset(TTF_OpenFont(m_file.c_str(), kMeasuringSize));
            if (font)
                TTF_SetFontHinting(font.get(), hinting);
        }
        return font != nullptr;
    }

    std::string m_file;
    // Kept apart from the drawing font, whose size and hinting differ; sharing one would make
    // measured widths depend on what was drawn last.
    OpenFont m_measuring;
    OpenFont m_drawing;
    int m_drawingSize = 0;
};

Font& Font::named(std::string_view name) {
    static Immortal<std::vector<std::unique_ptr<Font>>> fonts;
    if (fonts->empty()) {
        for (const auto& files : findSystemFonts())
            fonts->push_back(std::make_unique<Font>(files));
    }
    // The index relies on findSystemFonts listing its files in the order of FontWeight.
    return *(*fonts)[static_cast<size_t>(weightOf(name))];
}

Font::Font(const std::vector<std::string>& files) {
    if (files.empty())
        log("error:Font::Font, no font is installed");
    for (const std::string& file : files)
        m_faces.push_back(std::make_unique<Face>(file));
}

// Defined here because destroying the faces needs the complete Face type, which the header only
// declares.
Font::~Font() = default;

float Font::measure(std::u32string_view text) {
    // The whole table is dropped when full, and before the insertion, so the entry used below
    // stays valid.
    if (m_widths.size() >= kMaxRememberedWidths)
        m_widths.clear();
    const auto [width, isNew] = m_widths.try_emplace(std::u32string(text), 0.0f);
    if (isNew) {
        for (const Run& run : splitIntoRuns(text))
            width->second += run.face->measure(run.utf8);
    }
    return width->second;
}

void Font::draw(std::u32string_view text, float pixelSize, Image& target, int x, int baseline) {
    float advance = 0;
    for (const Run& run : splitIntoRuns(text)) {
        // Only the position is rounded, not the running advance, so rounding errors do not add up
        // from run to run.
        run.face->draw(run.utf8, pixelSize, target, x + static_cast<int>(std::lround(advance)), baseline);
        advance += run.face->measure(run.utf8) * pixelSize;
    }
}

std::vector<Font::Run> Font::splitIntoRuns(std::u32string_view text) {
    // findFace falls back on the first face and so needs at least one. Without any, text has no
    // width and draws nothing.
    if (m_faces.empty())
        return {};
    std::vector<Run> runs;
    for (const char32_t character : text) {
        // A space stays with the words around it, so that a phrase is shaped as a whole.
        Face* face = character == U' ' && !runs.empty() ? runs.back().face : findFace(character);
        if (runs.empty() || runs.back().face != face)
            runs.push_back({face, {}});
        runs.back().utf8 += toUtf8({&character, 1});
    }
    return runs;
}

Font::Face* Font::findFace(char32_t character) {
    // A character not seen before gets a null entry, which is filled through this reference; later
    // calls return it without a search.
    Face*& face = m_faceOfCharacter[character];
    if (!face) {
        const auto found =
            std::find_if(m_faces.begin(), m_faces.end(), [&](const auto& each) { return each->provides(character); });
        // When no face has the character, the first one stands in and shows its own sign for a
        // missing glyph.
        face = found != m_faces.end() ? found->get() : m_faces.front().get();
    }
    return face;
}

} // namespace engine
