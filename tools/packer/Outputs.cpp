/*
 * Writes a resource set to disk, either as an app package with loose files beside it or as a
 * version for a server. Files and archives are compared with what is there first, so output that
 * is already right is left untouched. Failures to write end in an exception that names the path.
 */
#include "tools/packer/Outputs.h"

#include "framework/core/files/ApkAssetsReader.h"
#include "framework/core/util/CommonUtils.h"
#include "tools/packer/Sources.h"

#include <zip.h>

#include <algorithm>
#include <stdexcept>

namespace packer {
namespace {

namespace fs = std::filesystem;

void writeTree(const Tree& tree, const fs::path& folder) {
    for (const auto& [name, content] : tree) {
        const std::string path = folder / name;
        if (qel::CommonUtils::readFile(path) != content && !qel::CommonUtils::writeFile(path, content))
            throw std::runtime_error("cannot write " + path);
    }
}

bool archiveHolds(const fs::path& path, const Tree& entries) {
    const qel::ApkAssetsReader archive(path);
    return std::ranges::all_of(entries,
                               [&](const auto& entry) { return archive.getFileData(entry.first) == entry.second; });
}

/// Entries are not compressed: they would not shrink, and only so can a range of one be read in place.
bool addEntry(zip_t* archive, const std::string& name, const std::string& content) {
    // The zero leaves the bytes with the caller. libzip reads them when the archive is closed, so
    // the entries must outlive that call.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // A successful add hands the source over to the archive; it may be freed here only when the
    // add has failed.
    if (index < 0)
        zip_source_free(source);
    return index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0;
}

} // namespace

void writeArchive(const fs::path& path, const Tree& entries) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    const auto add = [archive](const auto& entry) { return addEntry(archive, entry.first, entry.second); };
    // Nothing reaches the target path before the close, which writes a temporary file and renames
    // it. If the close fails, the archive is still open and has to be discarded below.
    if (archive && std::ranges::all_of(entries, add) && zip_close(archive) == 0)
        return;
    zip_discard(archive);
    throw std::runtime_error("cannot write " + path.string());
}

void writePackage(const ResourceSet& resources, const fs::path& package) {
    // A bare file name has an empty parent path, so the path is made absolute first.
    const fs::path folder = fs::absolute(package).parent_path();
    const fs::path unpackedFolder = folder / qel::ASSET_PREFIX;
    fs::create_directories(unpackedFolder);

    const Tree unpacked = resources.unpackedFiles();
    // The names read here are relative to the asset folder while the set's names carry its prefix,
    // hence the joining. Files that the set no longer holds are deleted.
    for (const auto& [name, content] : readTree(unpackedFolder)) {
        if (!unpacked.contains(std::string(qel::ASSET_PREFIX) + name))
            fs::remove(unpackedFolder / name);
    }
    writeTree(unpacked, folder);

    if (const Tree entries = resources.packagedFiles(); !archiveHolds(package, entries))
        writeArchive(package, entries);
}

void writeUpdateSet(const ResourceSet& resources, const fs::path& folder) {
    writeTree(resources.servedFiles(), folder);
    // The pointer is written last: if a file before it fails, "latest.txt" still names the earlier
    // version.
    writeTree({{"latest.txt", resources.meta().dir + " " + resources.meta().name + "\n"}}, folder);
}

} // namespace packer
