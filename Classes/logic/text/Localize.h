#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// A value for a text's "%d" or "%s".
using TextArgument = std::variant<int64_t, std::string_view>;

/// Puts the arguments, in order, into the conversions of their kind; any other conversion stays as it is written.
/// Texts can be replaced by an update, so they must never be handed to printf.
std::string formatText(std::string_view format, std::initializer_list<TextArgument> arguments);

/// The key's text in the current language, or the key itself when there is none.
std::string localize(const std::string& key);

/// The key's text with its conversions filled: `localize("msgbox.lackdiamond2", price)`.
template <typename... Arguments>
std::string localize(const std::string& key, const Arguments&... arguments) {
    return formatText(localize(key), {TextArgument(arguments)...});
}
