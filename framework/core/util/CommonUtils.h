#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qel {

/// Plain file, directory and string functions, and the codec of the scrambled data files.
/// None throws, and one that fails leaves its outputs as they were.
class CommonUtils {
public:
    /// Receives one line, and returns false to stop the reading.
    using LineCallback = std::function<bool(std::string& line)>;

    /// As the length of a range: all that follows its offset.
    static constexpr int64_t kToEnd = -1;

    // Files and directories

    /// True for a regular file only.
    [[nodiscard]] static bool isFileExist(const std::string& path);
    [[nodiscard]] static bool isDirExist(const std::string& path);
    [[nodiscard]] static int64_t getFileSize(const std::string& path);
    /// The sum of the sizes of the files that traverseDir lists.
    [[nodiscard]] static int64_t getDirSize(const std::string& path);
    /// Appends the path of every regular file below a directory, leaving out names that begin with a dot.
    [[nodiscard]] static bool traverseDir(const std::string& path, std::vector<std::string>& files);
    /// Creates the directories that lead to a file, so the path of a directory must end in a slash.
    static bool mkdir(const std::string& path);
    /// Like writeFile, with the content of another file.
    static bool copyFile(const std::string& src, const std::string& dst);
    /// Creates or replaces a file, with the directories that lead to it. On failure the old file stays whole.
    static bool writeFile(const std::string& path, const std::string& data);
    [[nodiscard]] static bool readFile(const std::string& path, std::string& out);
    [[nodiscard]] static std::optional<std::string> readFile(const std::string& path);
    /// Fills the whole buffer with the bytes at an offset.
    [[nodiscard]] static bool preadFile(const std::string& path, int64_t offset, std::span<char> buffer);
    /// The bytes at an offset, cut at the end of the file; nothing when the offset is not inside the file.
    [[nodiscard]] static std::optional<std::string> preadFile(const std::string& path, int64_t offset, int64_t length);
    static bool rmFile(const std::string& path);

    // Strings and lines. Only ASCII counts as white space or as a letter.

    static void ltrim(std::string& text);
    static void rtrim(std::string& text);
    static void trim(std::string& text);
    static void toLowerCase(std::string& text);
    static void toUpperCase(std::string& text);
    /// Reports each line that is not empty; CR and LF both end one. False when the callback stopped the reading.
    static bool readLinesFromContent(const std::string& text, const LineCallback& callback);
    static bool readLinesFromFile(const std::string& path, const LineCallback& callback);
    /// Appends the pieces between the separators. An empty last piece is always left out.
    static void splitString(const std::string& text, const std::string& separator, bool skipEmpty,
                            std::vector<std::string>& pieces);
    /// Makes `out` that many random characters of an alphabet, or random bytes when the alphabet is empty.
    static std::string& randomStr(std::string& out, unsigned length, const std::string& alphabet);
    /// The calendar days from t2 to t1, in local time.
    [[nodiscard]] static int datediff(std::time_t t1, std::time_t t2);

    /// Compiles the pattern of e-mail addresses ahead of its first use; 0 on success.
    static int init();
    [[nodiscard]] static bool isValidEmail(const std::string& text);
};

} // namespace qel
