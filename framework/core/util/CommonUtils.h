#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qel {

class JsonStreamObj;
class KeyedStreamObj;

/// Plain file, directory and string functions, and the codec of the scrambled data files.
/// None throws, and one that fails leaves its outputs as they were.
class CommonUtils {
public:
    /// Receives one line, and returns false to stop the reading.
    using LineCallback = std::function<bool(std::string& line)>;

    /// As the length of a range: all that follows its offset.
    static constexpr int64_t kToEnd = -1;
    /// As a limit of size: none.
    static constexpr size_t kAnySize = std::numeric_limits<size_t>::max();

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

    // Scrambled data files: the payload and its MD5 digest, deflated when asked, then enciphered. Reader and writer
    // must agree on key, offset, mask and compression. An empty payload can be written, but never read back.

    /// Appends the digest.
    static void digestData(std::string& data);
    /// Checks the digest and takes it off.
    [[nodiscard]] static bool checksumData(std::string& data);
    [[nodiscard]] static bool compressData(std::string& data);
    /// Fails when the data would inflate beyond `maxSize`.
    [[nodiscard]] static bool decompressData(std::string& data, size_t maxSize = kAnySize);
    /// These two work in place, and spoil the data when they fail.
    [[nodiscard]] static bool encodeData(std::string& data, const std::string& key, uint8_t offset, uint8_t mask,
                                         bool compress);
    [[nodiscard]] static bool decodeData(std::string& data, const std::string& key, uint8_t offset, uint8_t mask,
                                         bool compress, size_t maxSize = kAnySize);
    static bool saveDataToFile(const std::string& path, std::string data, const std::string& key, uint8_t offset,
                               uint8_t mask, bool compress);
    [[nodiscard]] static bool loadDataFromFile(const std::string& path, std::string& out, const std::string& key,
                                               uint8_t offset, uint8_t mask, bool compress);
    static bool saveObjectToFile(const std::string& path, const JsonStreamObj& record, const std::string& key,
                                 uint8_t offset, uint8_t mask, bool compress);
    /// A member of the wrong type fails the load, and leaves the record partly filled.
    [[nodiscard]] static bool loadObjectFromFile(const std::string& path, JsonStreamObj& record, const std::string& key,
                                                 uint8_t offset, uint8_t mask, bool compress);
    static bool saveObjectToFile(const std::string& path, const KeyedStreamObj& record, const std::string& key,
                                 uint8_t offset, uint8_t mask, bool compress);
    [[nodiscard]] static bool loadObjectFromFile(const std::string& path, KeyedStreamObj& record,
                                                 const std::string& key, uint8_t offset, uint8_t mask, bool compress);
};

} // namespace qel
