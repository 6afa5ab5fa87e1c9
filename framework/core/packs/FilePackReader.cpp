#include "framework/core/packs/FilePackReader.h"

#include "framework/core/packs/FilePackV1.h"

namespace qel {

const FilePackReader* FilePackReader::ofVersion(int version) {
    static const FilePackReaderV1 first;
    return version == kFilePackV1 ? &first : nullptr;
}

} // namespace qel
