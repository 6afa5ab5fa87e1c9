// A file pack as a disk could hold it: its header, its index and every file that the index names. Its sections are in
// the clear, which is what packs without keys are, so that the fuzzer can reach past the header.

#include "framework/core/packs/FilePackReader.h"
#include "tests/fuzz/Fuzz.h"

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path path = fuzz::scratchFile("fuzz.pack");
    std::array<char, sizeof(qel::FilePackHeader)> bytes{};
    if (size < bytes.size())
        return 0;
    std::copy_n(data, bytes.size(), bytes.begin());
    qel::FilePackCipher::ofCommonHeader().decrypt(bytes);
    const auto header = std::bit_cast<qel::FilePackHeader>(bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const qel::FilePack pack{.version = static_cast<int>(header.version), .path = path.string()};
    const qel::FilePackReader* reader = qel::FilePackReader::ofVersion(pack.version);
    if (!reader)
        return 0;
    const auto index = reader->readHeader(pack, header);
    if (!index)
        return 0;
    for (const auto& [name, record] : *index) {
        // What the index promises must lie inside the pack.
        if (record.offset < 0 || record.size < 0 || record.offset + record.size > static_cast<int64_t>(size))
            __builtin_trap();
        (void)reader->readFile(pack, record);
        (void)reader->readBytes(pack, record, record.size / 2, record.size);
    }
    return 0;
}
