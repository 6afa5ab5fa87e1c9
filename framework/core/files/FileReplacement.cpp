#include "framework/core/files/FileReplacement.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

namespace qel {
namespace {

/// A name that no other thread or process is writing to, and that stays short however long the file's own is.
std::string siblingOf(const std::string& path) {
    static std::atomic<unsigned> count;
    return std::filesystem::path(path).replace_filename(fmt::format("{}-{}.part", getpid(), count++));
}

} // namespace

FileReplacement::FileReplacement(std::string path)
    : m_path(std::move(path)), m_siblingPath(siblingOf(m_path)), m_stream(std::fopen(m_siblingPath.c_str(), "wbe")) {}

FileReplacement::~FileReplacement() {
    if (!m_isCommitted)
        std::remove(m_siblingPath.c_str());
}

bool FileReplacement::write(std::string_view bytes) {
    return m_stream && std::fwrite(bytes.data(), 1, bytes.size(), stream()) == bytes.size();
}

bool FileReplacement::commit() {
    m_isCommitted = m_stream && std::fflush(stream()) == 0 && !std::ferror(stream()) && fsync(fileno(stream())) == 0 &&
                    std::fclose(m_stream.release()) == 0 && std::rename(m_siblingPath.c_str(), m_path.c_str()) == 0;
    return m_isCommitted;
}

} // namespace qel
