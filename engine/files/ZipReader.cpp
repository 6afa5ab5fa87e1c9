#include "engine/files/ZipReader.h"

#include <zip.h>

namespace engine {

ZipReader::ZipReader(const std::string& path, std::string prefix)
    : m_archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard), m_prefix(std::move(prefix)) {}

bool ZipReader::contains(const std::string& name) const {
    const std::scoped_lock lock(m_mutex);
    return isVisible(name) && zip_name_locate(m_archive.get(), name.c_str(), 0) >= 0;
}

std::optional<Data> ZipReader::read(const std::string& name) const {
    const std::scoped_lock lock(m_mutex);
    zip_stat_t entry;
    if (!isVisible(name) || zip_stat(m_archive.get(), name.c_str(), 0, &entry) != 0)
        return std::nullopt;

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(m_archive.get(), entry.index, 0),
                                                                 zip_fclose);
    Data bytes(entry.size);
    if (!file || (!bytes.empty() && zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool ZipReader::isVisible(const std::string& name) const {
    return m_archive && name.starts_with(m_prefix) && !name.ends_with('/');
}

} // namespace engine
