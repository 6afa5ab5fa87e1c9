/*
 * Gives the common header, the index and the contents of a pack a cipher each, with its own key,
 * offset and mask. The key is copied from the configuration when the cipher is made, so a later
 * change of key reaches only ciphers made after it. Both directions work in place and keep the
 * length.
 */
#include "framework/core/packs/FilePack.h"

#include "BuildSettings.h"
#include "framework/core/crypto/Crypt.h"

namespace qel {

FilePackCipher FilePackCipher::ofCommonHeader() {
    return {FilePackConfig::_commonHeaderEncryptKey, settings::kPackHeaderOffset, settings::kPackHeaderMask};
}

FilePackCipher FilePackCipher::ofIndex() {
    return {FilePackConfig::_fileHeaderEncrypytKey, settings::kPackIndexOffset, settings::kPackIndexMask};
}

FilePackCipher FilePackCipher::ofContent() {
    return {FilePackConfig::_fileContentEncryptKey, settings::kPackContentOffset, settings::kPackContentMask};
}

void FilePackCipher::encrypt(std::span<char> bytes) const {
    if (!key.empty())
        Crypt::encrypt(bytes, key, offset, mask);
}

void FilePackCipher::decrypt(std::span<char> bytes) const {
    if (!key.empty())
        Crypt::decrypt(bytes, key, offset, mask);
}

} // namespace qel
