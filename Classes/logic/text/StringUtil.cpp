/*
 * Splits paths and matches names against '*' patterns, working on the strings alone and never on
 * the file system.
 */
#include "Classes/logic/text/StringUtil.h"

#include "framework/core/util/CommonUtils.h"

#include <algorithm>

void StringUtil::SplitPath(const std::string& path, std::string& fileName, std::string& directory) {
    std::string slashed = path;
    std::ranges::replace(slashed, '\\', '/');
    const std::size_t slash = slashed.rfind('/');
    // Without a slash the whole path is the name and the directory is empty. "a\b/c.png" gives
    // "a/b/" and "c.png".
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    directory = slashed.substr(0, nameStart);
    fileName = slashed.substr(nameStart);
}

void StringUtil::FileExt(const std::string& path, std::string& extension, bool keepDot) {
    const std::size_t dot = path.rfind('.');
    extension = dot == std::string::npos ? "" : path.substr(keepDot ? dot : dot + 1);
}

bool StringUtil::Match(std::string text, std::string pattern, bool ignoreCase) {
    if (ignoreCase) {
        qel::CommonUtils::toLowerCase(text);
        qel::CommonUtils::toLowerCase(pattern);
    }
    // On a mismatch, matching returns to the last star, which gives up one more character. For
    // "abcbd" and "a*bd", the star first takes nothing, fails at 'c', then grows to "bc" and fits.
    std::size_t inPattern = 0;
    std::size_t star = std::string::npos;
    std::size_t starEnd = 0;
    for (std::size_t inText = 0; inText < text.size();) {
        if (inPattern < pattern.size() && pattern[inPattern] == '*') {
            star = inPattern++;
            starEnd = inText;
        } else if (inPattern < pattern.size() && pattern[inPattern] == text[inText]) {
            ++inPattern;
            ++inText;
        } else if (star != std::string::npos) {
            // Let the last star take one more character, and try again from there.
            inPattern = star + 1;
            inText = ++starEnd;
        } else {
            return false;
        }
    }
    // The text is used up, so whatever is left of the pattern may only be stars.
    return pattern.find_first_not_of('*', inPattern) == std::string::npos;
}
