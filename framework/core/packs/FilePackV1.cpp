#include "framework/core/packs/FilePackV1.h"

#include "framework/core/streams/BinaryStream.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"

#include <limits>

namespace qel {
namespace {

constexpr size_t kNameSize = 64;
constexpr int64_t kEntrySize = kNameSize + 2 * sizeof(int64_t) + 1;
constexpr int64_t kIndexOffset = sizeof(FilePackHeader);

constexpr int64_t headerSizeFor(uint32_t fileCount) {
    return kIndexOffset + static_cast<int64_t>(sizeof fileCount) + kEntrySize * fileCount;
}

/// Nothing unless the pack holds all of the range. No more is allocated than the pack holds.
std::optional<std::string> readExactly(const FilePack& pack, int64_t offset, int64_t length) {
    if (length == 0)
        return std::string();
    auto bytes = ClientUtils::preadRes(pack.path, pack.inBundle, offset, length);
    return bytes && std::ssize(*bytes) == length ? std::move(bytes) : std::nullopt;
}

void writeEntry(BinaryStream& index, std::string name, const FilePackRecord& record) {
    name.resize(kNameSize);
    for (const char character : name)
        index << character;
    index << record.offset << record.size << record.encrypted;
}

/// False when the name has no end.
bool readEntry(const BinaryStream& index, std::string& name, FilePackRecord& record) {
    name.resize(kNameSize);
    for (char& character : name)
        index >> character;
    index >> record.offset >> record.size >> record.encrypted;
    name.resize(std::min(name.find('\0'), kNameSize));
    return name.size() < kNameSize;
}

bool writeAll(FILE* pack, const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), pack) == bytes.size();
}

bool writeEnciphered(FILE* pack, std::string bytes, const FilePackCipher& cipher) {
    cipher.encrypt(bytes);
    return writeAll(pack, bytes);
}

} // namespace

std::optional<FilePackReader::Index> FilePackReaderV1::readHeader(const FilePack& pack,
                                                                  const FilePackHeader& header) const {
    auto bytes =
        header.size < headerSizeFor(0) ? std::nullopt : readExactly(pack, kIndexOffset, header.size - kIndexOffset);
    if (!bytes)
        return std::nullopt;
    FilePackCipher::ofIndex().decrypt(*bytes);
    const BinaryStream stream(std::move(*bytes));
    uint32_t count = 0;
    stream >> count;
    if (headerSizeFor(count) > header.size)
        return std::nullopt;

    Index index;
    int64_t end = header.size;
    for (; count > 0; --count) {
        std::string name;
        FilePackRecord record;
        if (!readEntry(stream, name, record) || record.offset < header.size || record.size < 0 ||
            record.size > std::numeric_limits<int64_t>::max() - record.offset)
            return std::nullopt;
        end = std::max(end, record.offset + record.size);
        index[name] = record;
    }
    const bool holdsLastByte = readExactly(pack, end - 1, 1).has_value();
    return holdsLastByte ? std::optional(std::move(index)) : std::nullopt;
}

std::optional<std::string> FilePackReaderV1::readFile(const FilePack& pack, const FilePackRecord& record) const {
    auto bytes = readExactly(pack, record.offset, record.size);
    if (bytes && record.encrypted)
        FilePackCipher::ofContent().decrypt(*bytes);
    return bytes;
}

std::optional<std::string> FilePackReaderV1::readBytes(const FilePack& pack, const FilePackRecord& record,
                                                       int64_t start, int64_t length) const {
    if (start < 0 || start >= record.size || length < 0)
        return std::nullopt;
    return readExactly(pack, record.offset + start, std::min(length, record.size - start));
}

bool FilePackWriterV1::write(FILE* pack, const std::vector<std::string>& paths) const {
    const auto count = static_cast<uint32_t>(paths.size());
    int64_t offset = headerSizeFor(count);
    BinaryStream header;
    header << static_cast<uint32_t>(offset) << static_cast<uint32_t>(kFilePackV1);
    BinaryStream index;
    index << count;
    if (std::fseek(pack, offset, SEEK_SET) != 0)
        return false;

    for (const std::string& path : paths) {
        std::string content;
        if (path.size() >= kNameSize || !CommonUtils::readFile(path, content))
            return false;
        const FilePackRecord record{
            .offset = offset, .size = std::ssize(content), .encrypted = checkIfEncryptContent(path)};
        if (record.encrypted)
            FilePackCipher::ofContent().encrypt(content);
        if (!writeAll(pack, content))
            return false;
        writeEntry(index, path, record);
        offset += record.size;
    }

    return std::fseek(pack, 0, SEEK_SET) == 0 &&
           writeEnciphered(pack, header.data(), FilePackCipher::ofCommonHeader()) &&
           writeEnciphered(pack, index.data(), FilePackCipher::ofIndex());
}

} // namespace qel
