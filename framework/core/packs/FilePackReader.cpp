#include "framework/core/packs/FilePackReader.h"

#include "framework/core/packs/FilePackV1.h"

namespace qel {

const FilePackReader* FilePackReader::ofVersion(int version) {
    static const FilePackReaderV1 first;
    static const std::map<int, const FilePackReader*> _readers = {{kFilePackV1, &first}};
    return _readers.contains(version) ? _readers.at(version) : nullptr;
}

} // namespace qel
