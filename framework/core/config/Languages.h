#pragma once

#include <array>
#include <string_view>

namespace qel {

/// The languages that the framework tells apart, by language index.
inline constexpr std::array<std::string_view, 16> kLanguageCodes = {
    "en", "zh-Hans", "zh-Hant", "fr", "it", "de", "es", "nl", "ru", "ko", "ja", "hu", "pt", "ar", "nb", "pl"};

/// The language index of a locale such as "pt_BR" or "zh_TW"; that of English for a language without one.
[[nodiscard]] int languageIndexOf(std::string_view locale);

} // namespace qel
