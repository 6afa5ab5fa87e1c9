#include "framework/core/packs/FilePackWriter.h"

#include "framework/core/packs/FilePackV1.h"

#include <algorithm>
#include <map>

namespace qel {

const FilePackWriter* FilePackWriter::ofVersion(int version) {
    static const FilePackWriterV1 first;
    static const std::map<int, const FilePackWriter*> _writers = {{kFilePackV1, &first}};
    return _writers.contains(version) ? _writers.at(version) : nullptr;
}

bool FilePackWriter::checkIfEncryptContent(const std::string& path) {
    constexpr std::string_view kExtensions[] = {".lua", ".js", ".strings", ".plist", ".ccbi"};
    return std::ranges::any_of(kExtensions, [&path](std::string_view extension) { return path.ends_with(extension); });
}

} // namespace qel
