/*
 * Breaks text into lines for a style and an area. layOutText splits the text into paragraphs, lets
 * a LineBreaker wrap them at one font size, and either accepts the result or, for shrinking text,
 * starts afresh one size smaller. Lines that still do not fit are cut off with an ellipsis, and
 * toLayout converts what remains to UTF-8 and measures it.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Utf8.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr float kLineSpacing = 1.2f;
constexpr float kSmallestReadableSize = 18;
constexpr float kDeepestShrink = 0.6f;
// An area that was made from a measured size must hold the same lines again.
constexpr float kFitTolerance = 0.01f;
constexpr char32_t kEllipsis = U'…';

using Line = std::u32string;

/// Chinese, Japanese and Korean lines may break between any two characters.
bool breaksAnywhere(char32_t character) {
    constexpr char32_t kFirstIdeographic = 0x2E80;
    return character >= kFirstIdeographic;
}

std::vector<Line> splitIntoParagraphs(std::string_view text) {
    // Starting with one paragraph keeps blank lines: "a\n" gives "a" and an empty one. The result
    // is never empty.
    std::vector<Line> paragraphs(1);
    for (const char32_t character : toUtf32(text)) {
        // A tab is raised to a space by the max below; other control characters, such as a
        // carriage return, are dropped.
        if (character == U'\n')
            paragraphs.emplace_back();
        else if (character >= U' ' || character == U'\t')
            paragraphs.back() += std::max(character, U' ');
    }
    return paragraphs;
}

/// Breaks paragraphs into lines of one font size and one greatest width.
class LineBreaker {
public:
    // A width of zero or less means no limit, so every line fits and only paragraphs separate
    // lines.
    LineBreaker(Font& font, float fontSize, float maxWidth)
        : m_font(font), m_fontSize(fontSize),
          m_maxWidth(maxWidth > 0 ? maxWidth + kFitTolerance : std::numeric_limits<float>::infinity()) {}

    void add(std::u32string_view paragraph) {
        // findBreak takes at least one character, so each round shortens the paragraph and the
        // loop ends even when a single character is too wide. An empty paragraph fits at once and
        // becomes a blank line.
        while (!fits(paragraph)) {
            const size_t length = findBreak(paragraph);
            const std::u32string_view line = paragraph.substr(0, length);
            // Drops the spaces before the break. For a line of spaces alone, npos + 1 wraps to 0
            // and leaves it empty.
            lines.emplace_back(line.substr(0, line.find_last_not_of(U' ') + 1));
            paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', length), paragraph.size()));
            if (paragraph.empty())
                return;
        }
        lines.emplace_back(paragraph);
    }

    /// Keeps the first lines, filling the last of them with what follows it up to an ellipsis.
    void truncate(size_t count) {
        if (lines.size() <= count)
            return;
        // Needs a count of at least 1. With a count of 1 and the lines "Hello big" and "world", it
        // starts from "Hello big world" and removes characters until the rest fits together with
        // the ellipsis.
        Line last = lines[count - 1] + (splitsWord ? U"" : U" ") + lines[count];
        while (!last.empty() && (last.back() == U' ' || !fits(last + kEllipsis)))
            last.pop_back();
        lines.resize(count);
        lines.back() = last + kEllipsis;
    }

    [[nodiscard]] float widthOf(std::u32string_view line) const { return m_font.measure(line) * m_fontSize; }

    std::vector<Line> lines;
    // Set once any word had to be cut and never cleared, since each font size gets a new breaker.
    // layOutText takes it as a reason to try a smaller size.
    bool splitsWord = false;

private:
    [[nodiscard]] bool fits(std::u32string_view line) const { return widthOf(line) <= m_maxWidth; }

    /// The length of the first line of a text that is too wide; at least 1.
    size_t findBreak(std::u32string_view text) {
        size_t length = 0;
        for (size_t end = 1; end < text.size(); ++end) {
            // A line may end before a space, after a hyphen, or on either side of an ideographic
            // character. In "well-known fact" the candidates are 5 and 10.
            if (text[end] != U' ' && text[end - 1] != U'-' && !breaksAnywhere(text[end]) &&
                !breaksAnywhere(text[end - 1]))
                continue;
            // Longer beginnings are taken to be wider still, so the search stops here and keeps
            // the last candidate that fitted.
            if (!fits(text.substr(0, end)))
                break;
            length = end;
        }
        if (length > 0)
            return length;
        splitsWord = true;
        // No candidate fitted, so the word is cut after as many characters as fit, and after the
        // first even if that one does not.
        for (length = 1; length + 1 < text.size() && fits(text.substr(0, length + 1));)
            ++length;
        return length;
    }

    Font& m_font;
    float m_fontSize;
    float m_maxWidth;
};

TextLayout toLayout(const LineBreaker& breaker, float fontSize) {
    TextLayout layout{.fontSize = fontSize, .lineHeight = fontSize * kLineSpacing};
    for (const Line& line : breaker.lines) {
        layout.lines.push_back(toUtf8(line));
        layout.size.width = std::max(layout.size.width, breaker.widthOf(line));
    }
    layout.size.height = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Size area) {
    if (text.empty())
        return {.fontSize = style.fontSize, .lineHeight = style.fontSize * kLineSpacing};

    const std::vector<Line> paragraphs = splitIntoParagraphs(text);
    // A style of 40 may shrink to 24, while one of 24 stops at 18 because 14.4 would be too small.
    // A style already below 18 gets a limit above its own size and so is tried once only.
    const float smallestSize = style.overflow == TextOverflow::Shrink
                                   ? std::max(style.fontSize * kDeepestShrink, kSmallestReadableSize)
                                   : style.fontSize;
    for (float fontSize = style.fontSize;; --fontSize) {
        LineBreaker breaker(Font::named(style.fontName), fontSize, area.width);
        for (const Line& paragraph : paragraphs)
            breaker.add(paragraph);
        // Wrapping ignores the height of the area, so no line is cut off.
        if (style.overflow == TextOverflow::Wrap)
            return toLayout(breaker, fontSize);

        // A height of 100 at size 20 gives 100.01 / 24, or 4 whole lines. The lower bound on the
        // size keeps the divisor above zero.
        const float linesWithRoom = (area.height + kFitTolerance) / (std::max(fontSize, 1.0f) * kLineSpacing);
        // At least one line is kept, as truncate requires. Without a height, the limit is one line
        // for each paragraph.
        const size_t maxLines =
            area.height > 0 ? static_cast<size_t>(std::max(linesWithRoom, 1.0f)) : paragraphs.size();
        // The second condition ends the loop: at a limit of 24, size 24 is the last tried and is
        // accepted with whatever truncation it needs. Without shrinking, the limit equals the
        // starting size, so the first round is final.
        if ((breaker.lines.size() <= maxLines && !breaker.splitsWord) || fontSize - 1 < smallestSize) {
            breaker.truncate(maxLines);
            return toLayout(breaker, fontSize);
        }
    }
}

} // namespace engine
