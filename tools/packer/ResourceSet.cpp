/*
 * Turns a tree of resources into the stored files that the game reads. Each content is compressed
 * or scrambled according to its path and kept under its digest, while a file map remembers path,
 * size and treatment. That map is stored in the same way, and the three output methods select from
 * the result.
 */
#include "tools/packer/ResourceSet.h"

#include "framework/core/crypto/MD5.h"
#include "framework/core/files/ApkAssetsReader.h"
#include "framework/core/util/CommonUtils.h"

#include <filesystem>
#include <set>
#include <stdexcept>

namespace packer {
namespace {

using qel::CryptType;

/// The game opens these by their full paths, past the file utilities that would unscramble them.
const std::set<std::string> kOpenedDirectly = {"Cubehall/Portrait/portrait.png", "cfg/data.xml"};
/// Large, and compressed already.
const std::set<std::string> kMediaExtensions = {".png", ".jpg", ".mp3", ".ogg"};

CryptType cryptTypeOf(const std::string& path) {
    // This test has to come first: the portrait is a .png and would otherwise get its head
    // flipped.
    if (kOpenedDirectly.contains(path))
        return CryptType::Plain;
    return kMediaExtensions.contains(std::filesystem::path(path).extension()) ? CryptType::HeadFlipped
                                                                              : CryptType::Enciphered;
}

std::string packagedPathOf(const std::string& storedPath) {
    return std::string(qel::ASSET_PREFIX) + qel::FileMap::getMapDirPrefix() + storedPath;
}

} // namespace

ResourceSet::ResourceSet(const Tree& resources) {
    for (const auto& [path, content] : resources)
        add(path, content);
    // The map is encoded after the last resource has been added, as it must list all of them.
    m_meta = store(qel::FileMap::encodeMetaFile(m_files));
}

void ResourceSet::add(const std::string& path, std::string content) {
    if (path.find_first_of(" \t\n\v\f\r") != std::string::npos)
        throw std::runtime_error("the path of a resource must not hold white space: " + path);

    const CryptType cryptType = cryptTypeOf(path);
    // Compression comes before scrambling, because enciphered bytes hardly shrink. Media and plain
    // files skip it.
    const bool compressed = cryptType == CryptType::Enciphered && qel::CommonUtils::compressData(content);
    qel::scrambleResource(content, cryptType);
    // The size is that of the bytes as stored, and it is taken before the content is moved away
    // below.
    const auto size = static_cast<uint32_t>(content.size());
    m_files[path] = {store(std::move(content)), size, cryptType, compressed};
}

qel::StoredName ResourceSet::store(std::string bytes) {
    const std::string digest = qel::MD5::hexDigest(bytes);
    // The folder is "00" and the first digit of the digest: a digest that starts with 5d goes to
    // "005". Equal contents get the same path and are kept once.
    qel::StoredName stored{"00" + digest.substr(0, 1), digest};
    m_stored[stored.getMapPath()] = std::move(bytes);
    return stored;
}

Tree ResourceSet::packagedFiles() const {
    // The pointer has a fixed path, from which the meta file, named by its digest, can be found.
    Tree packaged = {{packagedPathOf(qel::kFileMapMetaMD5FileRelPath), qel::encodeMapPointer(m_meta)}};
    for (const auto& [path, bytes] : m_stored)
        packaged[packagedPathOf(path)] = bytes;
    return packaged;
}

Tree ResourceSet::unpackedFiles() const {
    Tree unpacked;
    for (const auto& [path, info] : m_files) {
        if (kOpenedDirectly.contains(path))
            unpacked[packagedPathOf(info.getMapPath())] = m_stored.at(info.getMapPath());
    }
    return unpacked;
}

} // namespace packer
