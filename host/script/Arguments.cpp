/*
 * Reads one script line from left to right: each call cuts what it takes off the front of m_rest,
 * so calls follow the order of the arguments. Nothing is copied up front, so the line has to
 * outlive the object.
 */
#include "host/script/Arguments.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace host {
namespace {

constexpr std::string_view kSpaces = " \t";

} // namespace

Arguments::Arguments(std::string_view line) : m_rest(line) {
    if (m_rest.ends_with('\r'))
        m_rest.remove_suffix(1);
}

std::string Arguments::word(std::string_view name) {
    skipSpaces();
    // Without a further space the search gives npos, and substr takes all that is left.
    const std::string_view text = m_rest.substr(0, m_rest.find_first_of(kSpaces));
    if (text.empty())
        throw ScriptError("{} is missing", name);
    m_rest.remove_prefix(text.size());
    return std::string(text);
}

float Arguments::number(std::string_view name) {
    const std::string text = word(name);
    const char* end = text.data() + text.size();
    float value = 0;
    const auto parsed = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit: "12px" gives 12 with the pointer
    // at "p", which is refused. It also accepts "inf" and "nan", hence isfinite.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(value))
        throw ScriptError("{} must be a number, not '{}'", name, text);
    return value;
}

std::string Arguments::lastWord(std::string_view name) {
    std::string text = word(name);
    finish();
    return text;
}

std::string Arguments::rest() {
    const std::string_view text = std::exchange(m_rest, {});
    // Only the one separator goes; further spaces belong to the text.
    return std::string(text.empty() ? text : text.substr(1));
}

void Arguments::finish() {
    skipSpaces();
    if (!m_rest.empty())
        throw ScriptError("unexpected '{}'", m_rest);
}

void Arguments::skipSpaces() {
    // With nothing but spaces left the search gives npos, which min cuts to the whole length.
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kSpaces), m_rest.size()));
}

} // namespace host
