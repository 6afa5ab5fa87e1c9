/*
 * Claims the folder through flock on a file named "lock" inside it, for as long as the stream
 * stays open. The kernel drops the claim with the process, so a file left behind blocks nobody.
 */
#include "host/device/FolderLock.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace host {

FolderLock::FolderLock(const std::filesystem::path& folder) : m_file(nullptr, std::fclose) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // "e" keeps the claim from passing to a browser that the game starts.
    m_file.reset(std::fopen((folder / "lock").c_str(), "we"));
    if (!m_file) {
        // A folder that could not be created explains the failed open best, so its error comes
        // before errno.
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder.string(), reason));
    }
    // LOCK_NB makes a second claim fail at once instead of waiting for the first to end.
    if (flock(fileno(m_file.get()), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error(
            fmt::format("the data folder {} is in use; choose another with --data", folder.string()));
}

} // namespace host
