// What a resource server sends as the list of an update: a meta file, or the pointer that names one. The input is
// scrambled as a server would scramble it, and is also read as it stands.

#include "framework/core/resources/FileMap.h"
#include "framework/core/resources/MapFormat.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::asText(data, size);
    for (const std::string& content : {qel::encodeMapText(text), text}) {
        qel::FileMap::Files files;
        if (qel::FileMap::parseMetaFile(content, files)) {
            for (const auto& [path, info] : files) {
                // Whatever a list names is written and deleted below the cache, and nowhere else.
                if (!info.isSafe())
                    __builtin_trap();
            }
        }
        (void)qel::decodeMapPointer(content);
    }
    return 0;
}
