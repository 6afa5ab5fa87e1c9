#include "framework/core/util/CommonUtils.h"

#include "framework/core/files/FileReplacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace qel {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kDirectoryMode = 0755;
constexpr size_t kCopyBlockSize = size_t{4} * 1024 * 1024;

/// A regular file that is open for reading.
class InputFile {
public:
    explicit InputFile(const std::string& path) {
        if (!CommonUtils::isFileExist(path))
            return;
        m_stream.open(path, std::ios::binary | std::ios::ate);
        m_size = m_stream.tellg();
    }

    [[nodiscard]] bool isOpen() const { return m_size >= 0; }
    [[nodiscard]] int64_t size() const { return m_size; }
    [[nodiscard]] bool holds(int64_t offset) const { return offset >= 0 && offset < m_size; }

    [[nodiscard]] bool read(int64_t offset, std::span<char> buffer) {
        return m_stream.seekg(offset).read(buffer.data(), std::ssize(buffer)).good();
    }

    [[nodiscard]] std::optional<std::string> read(int64_t offset, int64_t length) {
        std::string bytes(length, '\0');
        return read(offset, bytes) ? std::optional(std::move(bytes)) : std::nullopt;
    }

private:
    std::ifstream m_stream;
    int64_t m_size = -1;
};

bool walk(const std::string& directory, std::vector<std::string>& files) {
    std::error_code error;
    for (fs::directory_iterator entry(directory, error); !error && entry != end(entry); entry.increment(error)) {
        const std::string name = entry->path().filename();
        const std::string path = directory + "/" + name;
        struct stat status {};
        if (name.starts_with('.') || stat(path.c_str(), &status) != 0)
            continue;
        if (S_ISREG(status.st_mode))
            files.push_back(path);
        else if (!S_ISDIR(status.st_mode))
            std::cerr << "skip non-regular file " << path << "\n";
        else if (!walk(path, files))
            return false;
    }
    if (error)
        std::cerr << "traverse dir " << directory << " failed\n";
    return !error;
}

} // namespace

bool CommonUtils::isFileExist(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool CommonUtils::isDirExist(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

int64_t CommonUtils::getFileSize(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_size : 0;
}

int64_t CommonUtils::getDirSize(const std::string& path) {
    std::vector<std::string> files;
    if (!traverseDir(path, files))
        return 0;
    int64_t size = 0;
    for (const std::string& file : files)
        size += getFileSize(file);
    return size;
}

bool CommonUtils::traverseDir(const std::string& path, std::vector<std::string>& files) {
    std::vector<std::string> found;
    if (!walk(path, found))
        return false;
    files.insert(files.end(), found.begin(), found.end());
    return true;
}

bool CommonUtils::mkdir(const std::string& path) {
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string directory = path.substr(0, slash + 1);
        // Creating first and looking afterwards also suits two threads that need the same directory.
        if (::mkdir(directory.c_str(), kDirectoryMode) != 0 && !isDirExist(directory))
            return false;
    }
    return true;
}

bool CommonUtils::copyFile(const std::string& src, const std::string& dst) {
    if (!mkdir(dst))
        return false;
    InputFile source(src);
    if (!source.isOpen())
        return false;
    FileReplacement target(dst);
    std::string block;
    for (int64_t offset = 0; offset < source.size(); offset += std::ssize(block)) {
        block.resize(std::min<size_t>(kCopyBlockSize, source.size() - offset));
        if (!source.read(offset, block) || !target.write(block))
            return false;
    }
    return target.commit();
}

bool CommonUtils::writeFile(const std::string& path, const std::string& data) {
    if (!mkdir(path))
        return false;
    FileReplacement file(path);
    return file.write(data) && file.commit();
}

bool CommonUtils::readFile(const std::string& path, std::string& out) {
    auto content = readFile(path);
    if (content)
        out = std::move(*content);
    return content.has_value();
}

std::optional<std::string> CommonUtils::readFile(const std::string& path) {
    InputFile file(path);
    return file.isOpen() ? file.read(0, file.size()) : std::nullopt;
}

bool CommonUtils::preadFile(const std::string& path, int64_t offset, std::span<char> buffer) {
    InputFile file(path);
    return file.holds(offset) && std::ssize(buffer) <= file.size() - offset && file.read(offset, buffer);
}

std::optional<std::string> CommonUtils::preadFile(const std::string& path, int64_t offset, int64_t length) {
    InputFile file(path);
    if (!file.holds(offset))
        return std::nullopt;
    const int64_t rest = file.size() - offset;
    return file.read(offset, length < 0 ? rest : std::min(length, rest));
}

bool CommonUtils::rmFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

} // namespace qel
