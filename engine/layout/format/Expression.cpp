/*
 * Works out the arithmetic in a layout line and puts the results back into its words. A value is a
 * Length of points plus a share, so percentages and plain numbers add up without knowing what the
 * percentage is of. substitute finds the braces and hands what is no variable name to evaluate,
 * whose Evaluator eats the text from the front by recursive descent, from sums to products to
 * operands and, in brackets, back to sums.
 */
#include "engine/layout/format/Expression.h"

#include "engine/layout/format/Outline.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine::layout {
namespace {

using ui::Length;

constexpr float kPercent = 100;
constexpr int kMaxBracketDepth = 32;

Length scaled(Length length, float factor) {
    return {length.points * factor, length.share * factor};
}

class Evaluator {
public:
    Evaluator(std::string_view expression, const Variables& variables, const Location& where)
        : m_expression(expression), m_rest(expression), m_variables(variables), m_where(where) {}

    Length run() {
        const Length result = sum();
        skipBlanks();
        // Text left over after a whole sum, as in '2 3', is a mistake. The finite check also
        // catches a zero divisor, which product lets through.
        if (!m_rest.empty() || !std::isfinite(result.points) || !std::isfinite(result.share))
            fail();
        return result;
    }

private:
    // Points and shares add up apart from each other: '100% - 20' gives -20 points and a share of
    // 1.
    Length sum() {
        Length result = product();
        for (bool adds = false; (adds = take("+")) || take("-");) {
            const Length term = scaled(product(), adds ? 1 : -1);
            result = {result.points + term.points, result.share + term.share};
        }
        return result;
    }

    Length product() {
        Length result = operand();
        while (true) {
            if (take("*")) {
                const Length factor = operand();
                // One factor must be a plain number, on whichever side it stands: '2 * 50%' and
                // '50% * 2' both give a share of 1.
                result = factor.share == 0 ? scaled(result, factor.points) : scaled(factor, plain(result));
            } else if (take("/")) {
                const float divisor = plain(operand());
                result = {result.points / divisor, result.share / divisor};
            } else if (take("div")) {
                result = {std::floor(plain(result) / plain(operand()))};
            } else if (take("mod")) {
                result = {std::fmod(plain(result), plain(operand()))};
            } else {
                return result;
            }
        }
    }

    Length operand() {
        // A minus or a bracket nests one operand in another, so this count bounds the recursion.
        if (++m_depth > kMaxBracketDepth)
            fail();
        const Length result = take("-") ? scaled(operand(), -1) : take("(") ? bracketed() : numberOrVariable();
        --m_depth;
        return result;
    }

    Length bracketed() {
        const Length result = sum();
        if (!take(")"))
            fail();
        return result;
    }

    Length numberOrVariable() {
        size_t length = 0;
        while (length < m_rest.size() &&
               (std::isalnum(static_cast<unsigned char>(m_rest[length])) || m_rest[length] == '.'))
            ++length;
        const std::string_view token = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        // A variable's words are worked out with no variables at hand, so one cannot refer to
        // another or to itself.
        if (const auto variable = m_variables.find(token); variable != m_variables.end())
            return evaluate(variable->second, {}, m_where);

        float number = 0;
        const auto [end, error] = std::from_chars(token.data(), token.data() + length, number);
        // The number must fill the whole token: '12px' stops at the 'p' and fails.
        if (error != std::errc() || end != token.data() + length)
            fail();
        return take("%") ? Length{0, number / kPercent} : Length{number};
    }

    float plain(Length length) const {
        if (length.share != 0)
            fail();
        return length.points;
    }

    bool take(std::string_view token) {
        skipBlanks();
        if (!m_rest.starts_with(token))
            return false;
        m_rest.remove_prefix(token.size());
        skipBlanks();
        return true;
    }

    void skipBlanks() {
        while (m_rest.starts_with(' '))
            m_rest.remove_prefix(1);
    }

    [[noreturn]] void fail() const { throw LayoutError(m_where, "cannot work out '{}'", m_expression); }

    std::string_view m_expression;
    std::string_view m_rest;
    const Variables& m_variables;
    const Location& m_where;
    int m_depth = 0;
};

std::string toWord(Length length) {
    if (length.share == 0)
        return fmt::format("{:.6g}", std::abs(length.points) < 1e-4f ? 0 : length.points);
    // The brackets and the forced sign let evaluate read the word back as one operand: half plus
    // 10 points is '(50.0000%+10.0000)'.
    return fmt::format("({:.4f}%{:+.4f})", length.share * kPercent, length.points);
}

} // namespace

Length evaluate(std::string_view expression, const Variables& variables, const Location& where) {
    return Evaluator(expression, variables, where).run();
}

std::string substitute(std::string_view word, const Variables& variables, const Location& where) {
    std::string result;
    bool inQuotes = false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '{') {
            inQuotes = inQuotes != (word[i] == '"');
            result += word[i];
            // The character after a backslash is copied unseen, so an escaped quote does not
            // toggle the quotes and an escaped brace stays.
            if (word[i] == '\\' && i + 1 < word.size())
                result += word[++i];
            continue;
        }
        const size_t end = word.find('}', i);
        if (end == std::string_view::npos)
            throw LayoutError(where, "a brace is not closed");
        const std::string_view inner = word.substr(i + 1, end - i - 1);
        // Whole names come first, since a variable may stand for words that are no arithmetic.
        // Inside quotes a quoted value loses its own pair, and what is put in is not searched for
        // braces again.
        if (const auto variable = variables.find(inner); variable == variables.end())
            result += toWord(evaluate(inner, variables, where));
        else if (const std::string& value = variable->second; inQuotes && isQuoted(value))
            result += value.substr(1, value.size() - 2);
        else
            result += value;
        i = end;
    }
    return result;
}

} // namespace engine::layout
