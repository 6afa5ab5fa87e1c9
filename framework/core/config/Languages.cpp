/*
 * Finds a locale's index in kLanguageCodes by prefix. Chinese is settled first, because its region
 * or script decides between two entries.
 */
#include "framework/core/config/Languages.h"

#include <algorithm>

namespace qel {
namespace {

constexpr int kEnglish = 0;
constexpr int kSimplifiedChinese = 1;
constexpr int kTraditionalChinese = 2;
constexpr std::string_view kTraditionalChineseLocales[] = {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"};

} // namespace

int languageIndexOf(std::string_view locale) {
    const auto beginsLocale = [locale](std::string_view prefix) { return locale.starts_with(prefix); };
    if (beginsLocale("zh"))
        return std::ranges::any_of(kTraditionalChineseLocales, beginsLocale) ? kTraditionalChinese : kSimplifiedChinese;
    // "pt_BR" begins with "pt" and gives 12; an empty locale matches no code and gives English.
    const auto code = std::ranges::find_if(kLanguageCodes, beginsLocale);
    return code == kLanguageCodes.end() ? kEnglish : static_cast<int>(code - kLanguageCodes.begin());
}

} // namespace qel
