#include "engine/files/FileUtils.h"

#include "engine/base/Immortal.h"
#include "engine/files/AppPackage.h"

#include <filesystem>
#include <fstream>

namespace engine {

namespace {

const std::string_view kRoot = AppPackage::kAssetRoot;

std::unique_ptr<FileUtils>& installedDelegate() {
    static Immortal<std::unique_ptr<FileUtils>> delegate;
    return *delegate;
}

bool isFullPath(const std::string& path) {
    return path.starts_with('/') || path.starts_with(kRoot);
}

std::string asDirectory(const std::string& path) {
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

bool existsAt(const std::string& fullPath) {
    if (fullPath.starts_with(kRoot))
        return AppPackage::getInstance().hasAsset(fullPath.substr(kRoot.size()));
    std::error_code ignored;
    return std::filesystem::is_regular_file(fullPath, ignored);
}

} // namespace

FileUtils& FileUtils::getInstance() {
    static Immortal<FileUtils> own;
    const auto& delegate = installedDelegate();
    return delegate ? *delegate : *own;
}

void FileUtils::setDelegate(std::unique_ptr<FileUtils> delegate) {
    installedDelegate() = std::move(delegate);
}

FileUtils::FileUtils() {
    FileUtils::init();
}

bool FileUtils::init() {
    setSearchPaths({});
    setSearchResolutionsOrder({});
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    const Data bytes = getDataFromFile(filename);
    return {bytes.begin(), bytes.end()};
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
    return readFullPath(fullPathForFilename(filename));
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty() || isFullPath(filename))
        return filename;

    const std::scoped_lock lock(m_mutex);
    if (const auto known = m_fullPaths.find(filename); known != m_fullPaths.end())
        return known->second;
    for (const auto& searchPath : m_searchPaths) {
        for (const auto& resolution : m_resolutionDirectories) {
            if (auto fullPath = getPathForFilename(filename, resolution, searchPath); !fullPath.empty())
                return m_fullPaths[filename] = std::move(fullPath);
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return existsAt(fullPathForFilename(filename));
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    const std::scoped_lock lock(m_mutex);
    m_searchPaths.clear();
    for (const auto& path : paths)
        m_searchPaths.push_back(asDirectory(isFullPath(path) ? path : std::string(kRoot) + path));
    std::erase(m_searchPaths, kRoot);
    m_searchPaths.emplace_back(kRoot);
    m_fullPaths.clear();
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& directories) {
    const std::scoped_lock lock(m_mutex);
    m_resolutionDirectories.clear();
    for (const auto& directory : directories) {
        if (!directory.empty())
            m_resolutionDirectories.push_back(asDirectory(directory));
    }
    m_resolutionDirectories.emplace_back();
    m_fullPaths.clear();
}

void FileUtils::purgeCachedEntries() {
    const std::scoped_lock lock(m_mutex);
    m_fullPaths.clear();
}

std::string FileUtils::getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                          const std::string& searchPath) const {
    const std::size_t slash = filename.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return getFullPathForDirectoryAndFilename(searchPath + filename.substr(0, nameStart) + resolutionDirectory,
                                              filename.substr(nameStart));
}

std::string FileUtils::getFullPathForDirectoryAndFilename(const std::string& directory, const std::string& filename) {
    const std::string fullPath = asDirectory(directory) + filename;
    if (!existsAt(fullPath))
        return {};
    if (!fullPath.starts_with(kRoot))
        return fullPath;
    return AppPackage::getInstance().findUnpackedAsset(fullPath.substr(kRoot.size())).value_or(fullPath);
}

Data FileUtils::readFullPath(const std::string& fullPath) {
    if (fullPath.starts_with(kRoot))
        return AppPackage::getInstance().readAsset(fullPath.substr(kRoot.size())).value_or(Data());

    std::error_code error;
    const auto size = std::filesystem::file_size(fullPath, error);
    if (error)
        return {};
    Data bytes(size);
    std::ifstream file(fullPath, std::ios::binary);
    return file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)) ? bytes : Data();
}

} // namespace engine
