#include "framework/core/util/CommonUtils.h"

#include "framework/core/crypto/Crypt.h"
#include "framework/core/crypto/MD5.h"
#include "framework/core/crypto/ZLibUtil.h"
#include "framework/core/streams/JsonText.h"
#include "framework/core/streams/KeyedStream.h"

namespace qel {

void CommonUtils::digestData(std::string& data) {
    data += MD5::digest(data);
}

bool CommonUtils::checksumData(std::string& data) {
    if (data.size() <= MD5::kDigestSize)
        return false;
    const std::string_view payload(data.data(), data.size() - MD5::kDigestSize);
    if (!data.ends_with(MD5::digest(payload)))
        return false;
    data.resize(payload.size());
    return true;
}

bool CommonUtils::compressData(std::string& data) {
    return ZLibUtil::deflate(data, data);
}

bool CommonUtils::decompressData(std::string& data, size_t maxSize) {
    return ZLibUtil::inflate(data, data, maxSize);
}

bool CommonUtils::encodeData(std::string& data, const std::string& key, uint8_t offset, uint8_t mask, bool compress) {
    digestData(data);
    if (compress && !compressData(data))
        return false;
    Crypt::encrypt(data, key, offset, mask);
    return true;
}

bool CommonUtils::decodeData(std::string& data, const std::string& key, uint8_t offset, uint8_t mask, bool compress,
                             size_t maxSize) {
    Crypt::decrypt(data, key, offset, mask);
    return (!compress || decompressData(data, maxSize)) && checksumData(data);
}

bool CommonUtils::saveDataToFile(const std::string& path, std::string data, const std::string& key, uint8_t offset,
                                 uint8_t mask, bool compress) {
    return encodeData(data, key, offset, mask, compress) && writeFile(path, data);
}

bool CommonUtils::loadDataFromFile(const std::string& path, std::string& out, const std::string& key, uint8_t offset,
                                   uint8_t mask, bool compress) {
    std::string data;
    if (!readFile(path, data) || !decodeData(data, key, offset, mask, compress))
        return false;
    out = std::move(data);
    return true;
}

bool CommonUtils::saveObjectToFile(const std::string& path, const JsonStreamObj& record, const std::string& key,
                                   uint8_t offset, uint8_t mask, bool compress) {
    return saveDataToFile(path, encodeJson(record), key, offset, mask, compress);
}

bool CommonUtils::loadObjectFromFile(const std::string& path, JsonStreamObj& record, const std::string& key,
                                     uint8_t offset, uint8_t mask, bool compress) {
    std::string text;
    return loadDataFromFile(path, text, key, offset, mask, compress) && decodeJson(text, record);
}

bool CommonUtils::saveObjectToFile(const std::string& path, const KeyedStreamObj& record, const std::string& key,
                                   uint8_t offset, uint8_t mask, bool compress) {
    KeyedStream stream;
    stream.push(record);
    return saveDataToFile(path, stream.data(), key, offset, mask, compress);
}

bool CommonUtils::loadObjectFromFile(const std::string& path, KeyedStreamObj& record, const std::string& key,
                                     uint8_t offset, uint8_t mask, bool compress) {
    std::string bytes;
    if (!loadDataFromFile(path, bytes, key, offset, mask, compress))
        return false;
    try {
        KeyedStream(std::move(bytes)).pop(record);
        return true;
    } catch (const BinaryStreamException&) {
        return false;
    }
}

} // namespace qel
