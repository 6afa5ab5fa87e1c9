#include "framework/core/android/AndroidUtils.h"

#include "engine/files/AppPackage.h"
#include "framework/core/android/IOBridge.h"
#include "framework/core/files/ApkAssetsReader.h"
#include "framework/core/util/CommonUtils.h"

namespace qel {
namespace {

/// What an entry holds from some offset on, as a range of the package file.
struct PackageRange {
    int64_t start = 0;
    int64_t size = 0;
};

std::optional<PackageRange> restOfEntry(const std::string& path, int64_t offset) {
    PackageRange entry;
    if (!AndroidUtils::getAssetStartOffsetSize(path, entry.start, entry.size) || offset < 0 || offset >= entry.size)
        return std::nullopt;
    return PackageRange{entry.start + offset, entry.size - offset};
}

const std::string& packagePath() {
    return engine::AppPackage::getInstance().getPath();
}

} // namespace

bool AndroidUtils::findResBundlePath(const std::string& name, std::string& out) {
    if (name.empty() || name.starts_with('/') || !ApkAssetsReader::getInstance().isFileExist(name))
        return false;
    out = name;
    return true;
}

std::optional<std::string> AndroidUtils::readRes(const std::string& path, bool inBundle) {
    return inBundle ? ApkAssetsReader::getInstance().getFileData(path) : CommonUtils::readFile(path);
}

bool AndroidUtils::readRes(const std::string& path, bool inBundle, std::string& out) {
    auto content = readRes(path, inBundle);
    if (content)
        out = std::move(*content);
    return content.has_value();
}

bool AndroidUtils::preadRes(const std::string& path, bool inBundle, int64_t offset, std::span<char> buffer) {
    if (!inBundle)
        return CommonUtils::preadFile(path, offset, buffer);
    const auto rest = restOfEntry(path, offset);
    return rest && std::ssize(buffer) <= rest->size && CommonUtils::preadFile(packagePath(), rest->start, buffer);
}

std::optional<std::string> AndroidUtils::preadRes(const std::string& path, bool inBundle, int64_t offset,
                                                  int64_t count) {
    if (!inBundle)
        return CommonUtils::preadFile(path, offset, count);
    const auto rest = restOfEntry(path, offset);
    if (!rest)
        return std::nullopt;
    return CommonUtils::preadFile(packagePath(), rest->start, count < 0 ? rest->size : std::min(count, rest->size));
}

bool AndroidUtils::getAssetStartOffsetSize(const std::string& path, int64_t& start, int64_t& size) {
    return qel_android_getAssetStartOffsetSize(path, start, size);
}

} // namespace qel
