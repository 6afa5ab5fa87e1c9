#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

/// Why a command could not be carried out, in one line.
class ScriptError : public std::runtime_error {
public:
    template <typename... Args>
    explicit ScriptError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The words of one command, taken from left to right. Each operation throws a ScriptError when the line does not fit;
/// `name` is what that calls the argument.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    [[nodiscard]] std::string word(std::string_view name);
    [[nodiscard]] float number(std::string_view name);
    /// The one word that is left.
    [[nodiscard]] std::string lastWord(std::string_view name);
    /// All that follows the next space; it may be empty.
    [[nodiscard]] std::string rest();
    /// Requires that nothing is left.
    void finish();

private:
    void skipSpaces();

    std::string_view m_rest;
};

} // namespace host
