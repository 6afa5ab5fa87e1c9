#pragma once

#include <string>

/// Operations on paths and file names.
class StringUtil {
public:
    StringUtil() = delete;

    /// Splits at the last slash or backslash. The directory ends with its slash.
    static void SplitPath(const std::string& path, std::string& fileName, std::string& directory);
    /// What follows the last dot of the whole path.
    static void FileExt(const std::string& path, std::string& extension, bool keepDot);
    /// Whether the whole text fits the pattern, in which '*' stands for any run of characters.
    static bool Match(std::string text, std::string pattern, bool ignoreCase);
};
