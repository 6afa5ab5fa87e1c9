#include "framework/core/packs/FilePackWriter.h"

#include "framework/core/packs/FilePackV1.h"

#include <algorithm>

namespace qel {

const FilePackWriter* FilePackWriter::ofVersion(int version) {
    static const FilePackWriterV1 first;
    return version == kFilePackV1 ? &first : nullptr;
}

bool FilePackWriter::checkIfEncryptContent(const std::string& path) {
    constexpr std::string_view kExtensions[] = {".lua", ".js", ".strings", ".plist", ".ccbi"};
    return std::ranges::any_of(kExtensions, [&path](std::string_view extension) { return path.ends_with(extension); });
}

} // namespace qel
