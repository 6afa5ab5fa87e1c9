#include "framework/core/resources/MapFormat.h"

#include "framework/core/crypto/Crypt.h"
#include "framework/core/util/CommonUtils.h"

#include <sstream>

namespace qel {
namespace {

void flipHead(std::string& bytes) {
    for (char& byte : std::span(bytes).first(std::min(bytes.size(), kFileMapMaxBitFlipNum)))
        byte = static_cast<char>(byte ^ kFileMapCryptMask);
}

} // namespace

bool StoredName::isSafe() const {
    const std::string path = "/" + getMapPath() + "/";
    return path.find("/../") == std::string::npos && path.find('\0') == std::string::npos &&
           name.find('/') == std::string::npos;
}

std::string encodeMapText(std::string text) {
    return CommonUtils::encodeData(text, kFileMapCryptKey, kFileMapCryptOffset, kFileMapCryptMask, true) ? text : "";
}

std::optional<std::string> decodeMapText(std::string content) {
    if (!CommonUtils::decodeData(content, kFileMapCryptKey, kFileMapCryptOffset, kFileMapCryptMask, true,
                                 kFileMapMaxInflatedSize))
        return std::nullopt;
    return content;
}

std::string encodeMapPointer(const StoredName& meta) {
    return encodeMapText(meta.dir + " " + meta.name + "\n");
}

std::optional<StoredName> decodeMapPointer(std::string content) {
    StoredName meta;
    std::istringstream words(decodeMapText(std::move(content)).value_or(""));
    if (!(words >> meta.dir >> meta.name) || !meta.isSafe())
        return std::nullopt;
    return meta;
}

void scrambleResource(std::string& bytes, CryptType type) {
    if (type == CryptType::Enciphered)
        Crypt::encrypt(bytes, kFileMapCryptKey, kFileMapCryptOffset, kFileMapCryptMask);
    else if (type == CryptType::HeadFlipped)
        flipHead(bytes);
}

void unscrambleResource(std::string& bytes, CryptType type) {
    if (type == CryptType::Enciphered)
        Crypt::decrypt(bytes, kFileMapCryptKey, kFileMapCryptOffset, kFileMapCryptMask);
    else if (type == CryptType::HeadFlipped)
        flipHead(bytes);
}

} // namespace qel
