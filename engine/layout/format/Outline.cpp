/*
 * Turns the text of a layout file into a tree of lines by their indentation. readOutline takes one
 * line at a time, strips its comment, joins continued lines, finds the level that the indent
 * belongs to and has splitOutside cut the rest into words. The words keep their quotes and escapes
 * until unquote resolves them.
 */
#include "engine/layout/format/Outline.h"

#include <algorithm>

namespace engine::layout {
namespace {

constexpr size_t kMaxIndentDepth = 32;

std::string_view takeLine(std::string_view& text) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may have no line break, so no more is removed than there is.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line.substr(0, line.find_last_not_of(" \r") + 1);
}

// A colour also begins with '#', so a comment needs a blank after it.
std::string_view withoutComment(std::string_view line) {
    bool inQuotes = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (inQuotes && line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes && line[i] == '#' && (i + 1 == line.size() || line[i + 1] == ' '))
            return line.substr(0, i);
    }
    return line;
}

} // namespace

std::vector<Line> readOutline(const std::string& file, std::string_view text) {
    // An open level points into the last line of the level above. That stays valid because lines
    // are added to the deepest level alone, and deeper ones are popped before a vector above them
    // can grow.
    struct Level {
        size_t indent;
        std::vector<Line>* lines;
    };
    std::vector<Line> top;
    std::vector<Level> levels{{0, &top}};

    for (int number = 1; !text.empty(); ++number) {
        const Location where{file, number};
        std::string line(withoutComment(takeLine(text)));
        for (; line.ends_with('\\'); ++number) {
            // The blank keeps the words on both sides apart. The joined line keeps the location of
            // its first part, while the count moves on.
            line.back() = ' ';
            line += withoutComment(takeLine(text));
        }
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos)
            continue;
        if (line.find('\t') != std::string::npos)
            throw LayoutError(where, "use spaces, not tabs");

        // A first line that is indented has no parent, so it opens no level and fails the
        // comparison below.
        if (indent > levels.back().indent && !top.empty())
            levels.push_back({indent, &levels.back().lines->back().children});
        // The bottom level has indent 0, so the stack never runs empty. After indents 0, 4 and 8,
        // a 4 closes one level, while a 2 closes two and then matches nothing.
        while (indent < levels.back().indent)
            levels.pop_back();
        if (indent != levels.back().indent)
            throw LayoutError(where, "the indentation matches no line above");
        if (levels.size() > kMaxIndentDepth)
            throw LayoutError(where, "nested too deeply");
        levels.back().lines->push_back({where, splitOutside(line, ' ', where), {}});
    }
    return top;
}

std::vector<std::string> splitOutside(std::string_view text, char separator, const Location& where) {
    std::vector<std::string> pieces;
    bool inQuotes = false;
    int depth = 0;
    size_t start = 0;
    const auto cutAt = [&](size_t end) {
        // Blanks before a piece are dropped but those after it stay: cut at commas, 'a , b' gives
        // 'a ' and 'b'.
        start = std::min(text.find_first_not_of(' ', start), end);
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    };

    // Stopping below zero makes ')(' a mistake, although its brackets would balance by the end.
    for (size_t i = 0; i < text.size() && depth >= 0; ++i) {
        const char character = text[i];
        if (character == '"')
            inQuotes = !inQuotes;
        else if (inQuotes)
            i += character == '\\' ? 1 : 0;
        else if (character == '(' || character == '{')
            ++depth;
        else if (character == ')' || character == '}')
            --depth;
        else if (character == separator && depth == 0)
            cutAt(i);
    }
    if (inQuotes)
        throw LayoutError(where, "a quote is not closed");
    if (depth != 0)
        throw LayoutError(where, "the brackets do not match");
    cutAt(text.size());
    return pieces;
}

bool isQuoted(std::string_view word) {
    return word.size() >= 2 && word.front() == '"' && word.back() == '"';
}

std::string unquote(std::string_view word) {
    if (!isQuoted(word))
        return std::string(word);
    std::string text;
    for (size_t i = 1; i + 1 < word.size(); ++i) {
        const bool isEscaped = word[i] == '\\';
        // Steps onto the escaped character, so that a backslash before a quote or another
        // backslash yields just that character.
        i += isEscaped ? 1 : 0;
        text += isEscaped && word[i] == 'n' ? '\n' : word[i];
    }
    return text;
}

} // namespace engine::layout
