/*
 * Expands a layout file and its imports into one root element and a list of timelines. Top-level
 * lines run in order and fill shared tables of constants, colours and styles, so a top-level line
 * sees what stands before it. addElement(), fill() and addChildren() call one another to apply a
 * line's words and then the lines under it; a word that names a style leads through bind() back
 * into fill(). Variables are handed down by copy or const reference, so inner definitions never
 * leak out. Two counters stop runaway expansion.
 */
#include "engine/layout/format/Document.h"

#include "engine/layout/format/Expression.h"
#include "engine/layout/format/Outline.h"

#include <algorithm>
#include <set>
#include <span>

namespace engine::layout {
namespace {

// Counts nested calls of fill(), for elements and styles alike, so a style that uses itself ends
// in an error instead of a stack overflow.
constexpr int kMaxExpansionDepth = 48;
// Counted over the whole read, for loop rounds and blocks of children together, since nested loops
// multiply.
constexpr int kMaxSteps = 50000;

using Words = std::span<const std::string>;

/// A word cut at its first equals sign; the value is absent in a bare word and in a quoted text.
struct Assignment {
    std::string key;
    std::optional<std::string> value;

    explicit Assignment(const std::string& word) : key(word) {
        // The first of the three signs decides. In text="a=b" it is the equals sign, so the key is
        // text; in "a=b" it is the quote and in tab("a=b") the bracket, so both stay whole in the
        // key.
        if (const size_t sign = word.find_first_of("=\"("); sign != std::string::npos && word[sign] == '=') {
            key.resize(sign);
            value = word.substr(sign + 1);
        }
    }
};

/// A word such as card or tab("Gems", 2).
struct Call {
    std::string name;
    std::vector<std::string> arguments;

    Call(const std::string& word, const Location& where) : name(word.substr(0, word.find('('))) {
        if (name.size() == word.size())
            return;
        if (!word.ends_with(')'))
            throw LayoutError(where, "'{}' must end with its bracket", word);
        // Takes what is between the outer brackets: tab("Gems",2) has 13 characters and a name of
        // 3, which leaves 13 - 3 - 2 = 8 for the arguments.
        arguments = splitOutside(word.substr(name.size() + 1, word.size() - name.size() - 2), ',', where);
    }
};

class DocumentReader {
public:
    explicit DocumentReader(const TextReader& readText) : m_readText(readText) {}

    Document read(const std::string& file) {
        // Stands in for a location in errors that belong to no line, such as an unreadable main
        // file.
        const Location start{file, 1};
        readFile(file, start);
        if (m_roots.empty())
            throw LayoutError(start, "there is no widget");
        if (m_roots.size() > 1)
            throw LayoutError(m_roots[1].location, "'{}' must be indented under the root", m_roots[1].name);
        return {std::move(m_roots.front()), std::move(m_timelines)};
    }

private:
    void readFile(const std::string& file, const Location& wantedAt) {
        // The name is noted before the file is read, so files that import each other do not
        // recurse, and a second import does not define its styles twice. Names are compared as
        // written.
        if (!m_files.insert(file).second)
            return;
        const auto text = m_readText(file);
        if (!text)
            throw LayoutError(wantedAt, "cannot read '{}'", file);
        for (const Line& line : readOutline(file, *text))
            readTopLine(line);
    }

    void readTopLine(const Line& line) {
        const std::string& keyword = line.words[0];
        if (keyword == "import") {
            expectWords(line, 2, "import FILE");
            readFile(line.words[1], line.location);
        } else if (keyword == "color") {
            expectWords(line, 3, "color NAME #RRGGBB");
            // The value may be the name of an earlier colour. Reading it once reports a malformed
            // colour here, not where it is used.
            const Attribute color{line.location, line.words[1], withColor(line.words[2])};
            std::ignore = color.asColor();
            m_colors[color.key] = color.value;
        } else if (keyword == "let") {
            define(line, m_constants);
        } else if (keyword == "style" || keyword == "component") {
            // The name is cut at the bracket, so tab(title) is found as "tab". The line is stored
            // unexpanded: its body is read at each use and may name styles that are defined
            // further down.
            const std::string name = Call(nameOf(line), line.location).name;
            if (!m_styles.emplace(name, line).second)
                throw LayoutError(line.location, "there is already a style '{}'", name);
        } else if (keyword == "timeline") {
            Element& timeline = m_timelines.emplace_back(Element{line.location, nameOf(line), {}, {}, {}});
            fill(timeline, line, 2, m_constants);
        } else {
            addElement(m_roots, 0, line, m_constants);
        }
    }

    /// Applies a line's words from `firstWord` on, and then the lines under it.
    void fill(Element& element, const Line& line, size_t firstWord, const Variables& variables) {
        if (++m_depth > kMaxExpansionDepth)
            throw LayoutError(line.location, "nested too deeply; does a style use itself?");
        // Words apply from left to right, so a word after a style overrides what the style has
        // set.
        for (const std::string& word : Words(line.words).subspan(firstWord))
            applyWord(element, substitute(word, variables, line.location), line.location);
        // Children present by now were brought by styles among the words, and the element's own
        // lines may change them. If a component brought title and icon, a line "title" changes the
        // first, while "footer" is appended.
        addChildren(element.children, element.children.size(), line, variables);
        // An exception skips this, but it also ends the read, and the next read has a new reader.
        --m_depth;
    }

    void applyWord(Element& element, const std::string& word, const Location& where) {
        // Substitution can leave a word empty, which then adds nothing.
        if (word.empty())
            return;
        // Assignments are tested first, so icon=a.png sets icon and not picture. Colours are
        // looked up before the quotes come off, so a quoted text that equals a colour's name stays
        // text.
        if (const Assignment assignment(word); assignment.value)
            return set(element, {where, assignment.key, unquote(withColor(*assignment.value))});
        if (isQuoted(word))
            return set(element, {where, "text", unquote(word)});
        if (word.ends_with(".png") || word.ends_with(".jpg"))
            return set(element, {where, "picture", word});

        const Call call(word, where);
        // A word that is no style becomes a flag, as clip becomes clip=yes. A mistyped style name
        // therefore passes here and is reported when the nodes are built.
        if (const auto style = m_styles.find(call.name); style != m_styles.end())
            fill(element, style->second, 2, bind(style->second, call, where));
        else
            set(element, {where, word, "yes"});
    }

    static void set(Element& element, Attribute attribute) {
        if (attribute.key == "kind") {
            element.kind = attribute.value;
            return;
        }
        // The last value for a key wins and moves to the end, so loaders get attributes in the
        // order of their last setting.
        std::erase_if(element.attributes, [&](const Attribute& old) { return old.key == attribute.key; });
        element.attributes.push_back(std::move(attribute));
    }

    /// The variables that the body of a style sees in one use of it.
    Variables bind(const Line& style, const Call& call, const Location& where) const {
        const auto declared = Call(style.words[1], style.location).arguments;
        const std::vector<Assignment> parameters(declared.begin(), declared.end());
        Variables given;
        for (size_t i = 0; i < call.arguments.size(); ++i) {
            const Assignment argument(call.arguments[i]);
            // A named argument must match a parameter; a bare one goes by its position, in which
            // named arguments count too.
            const bool isKnown = argument.value ? std::ranges::count(parameters, argument.key, &Assignment::key) > 0
                                                : i < parameters.size();
            if (!isKnown)
                throw LayoutError(where, "'{}' does not fit {}", call.arguments[i], style.words[1]);
            // A bare argument has no value and its whole text is in the key.
            given[argument.value ? argument.key : parameters[i].key] = argument.value.value_or(argument.key);
        }

        // The body starts from the constants, not from the variables at the place of use. Those
        // reach it through the arguments, which fill() has already substituted.
        Variables variables = m_constants;
        // Parameters are set in their declared order, so a default can use those to its left.
        for (const Assignment& parameter : parameters) {
            if (const auto argument = given.find(parameter.key); argument != given.end())
                variables[parameter.key] = argument->second;
            else if (parameter.value)
                variables[parameter.key] = substitute(*parameter.value, variables, style.location);
            else
                throw LayoutError(where, "{} needs its '{}'", style.words[1], parameter.key);
        }
        return variables;
    }

    /// The first `inherited` siblings came from components: a line that names one of them changes it.
    void addChildren(std::vector<Element>& siblings, size_t inherited, const Line& parent, Variables variables) {
        countStep(parent);
        for (const Line& line : parent.children) {
            // Changes this call's own copy: the later lines of the block see it, but a let inside
            // an if or a loop round is gone after it.
            if (line.words[0] == "let") {
                define(line, variables);
            } else if (line.words[0] == "for") {
                // The rounds share the parent's list, so their elements become siblings, without a
                // node for the loop.
                for (const Variables& round : rounds(line, variables))
                    addChildren(siblings, inherited, line, round);
            } else if (line.words[0] == "if") {
                const std::string condition = unquote(substitute(nameOf(line), variables, line.location));
                if (!condition.empty() && condition != "0" && condition != "no")
                    addChildren(siblings, inherited, line, variables);
            } else {
                addElement(siblings, inherited, line, variables);
            }
        }
    }

    void addElement(std::vector<Element>& siblings, size_t inherited, const Line& line, const Variables& variables) {
        const std::string head = substitute(line.words[0], variables, line.location);
        const std::string name = head.substr(0, head.find(':'));
        // Names are compared after substitution. A match at or beyond `inherited` is one of the
        // block's own elements, so a repeated name there makes a second element.
        const auto index = static_cast<size_t>(std::ranges::find(siblings, name, &Element::name) - siblings.begin());
        Element& element =
            index < inherited ? siblings[index] : siblings.emplace_back(Element{line.location, name, {}, {}, {}});
        fill(element, line, 1, variables);
        // Set after the words, so that a kind written on the line wins over one from a style.
        if (name.size() < head.size())
            element.kind = head.substr(name.size() + 1);
    }

    /// The variables of each round of "for i in 1..6" or "for side,x in Me,400 Other,520".
    std::vector<Variables> rounds(const Line& line, const Variables& variables) {
        const Location& where = line.location;
        if (line.words.size() < 4 || line.words[2] != "in")
            throw LayoutError(where, "expected: for NAME in VALUES");
        const auto names = splitOutside(line.words[1], ',', where);
        std::vector<Variables> result;
        const auto addRound = [&](const std::string& item) {
            // Counted before the round is stored, so a huge range stops at the limit instead of
            // filling the memory.
            countStep(line);
            const auto values = splitOutside(item, ',', where);
            if (values.size() != names.size())
                throw LayoutError(where, "'{}' does not fit '{}'", item, line.words[1]);
            result.push_back(variables);
            for (size_t i = 0; i < names.size(); ++i)
                result.back()[names[i]] = values[i];
        };

        for (const std::string& word : Words(line.words).subspan(3)) {
            const std::string item = substitute(word, variables, where);
            const size_t dots = item.find("..");
            // A quoted item is never a range, so texts may contain two dots.
            if (dots == std::string::npos || item.find('"') != std::string::npos) {
                addRound(item);
                continue;
            }
            // Both ends are included: 1..3 gives 1, 2 and 3, and 3..1 gives no round. asInt()
            // bounds the numbers, so the counter cannot overflow.
            const int last = Attribute{where, "for", item.substr(dots + 2)}.asInt();
            for (int i = Attribute{where, "for", item.substr(0, dots)}.asInt(); i <= last; ++i)
                addRound(std::to_string(i));
        }
        return result;
    }

    static void define(const Line& line, Variables& variables) {
        expectWords(line, 3, "let NAME VALUE");
        // Substituted now, not at use, so a variable can be redefined from its own old value.
        std::string value = substitute(line.words[2], variables, line.location);
        variables[line.words[1]] = std::move(value);
    }

    // Returns a reference to the argument when no colour has that name, so the argument must
    // outlive the result.
    const std::string& withColor(const std::string& value) const {
        const auto color = m_colors.find(value);
        return color == m_colors.end() ? value : color->second;
    }

    void countStep(const Line& line) {
        if (++m_steps > kMaxSteps)
            throw LayoutError(line.location, "too many repeats");
    }

    static const std::string& nameOf(const Line& line) {
        if (line.words.size() < 2)
            throw LayoutError(line.location, "something must follow '{}'", line.words[0]);
        return line.words[1];
    }

    static void expectWords(const Line& line, size_t count, std::string_view form) {
        if (line.words.size() != count || !line.children.empty())
            throw LayoutError(line.location, "expected: {}", form);
    }

    // Refers to the caller's function, which must outlive the reader.
    const TextReader& m_readText;
    std::set<std::string> m_files;
    Variables m_constants;
    Variables m_colors;
    std::map<std::string, Line> m_styles;
    std::vector<Element> m_roots;
    std::vector<Element> m_timelines;
    int m_depth = 0;
    int m_steps = 0;
};

} // namespace

Document readDocument(const std::string& file, const TextReader& readText) {
    return DocumentReader(readText).read(file);
}

} // namespace engine::layout
