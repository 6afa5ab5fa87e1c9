/*
 * Opens a file below a folder in steps: the path's text is checked, links are resolved and the
 * result compared with the folder, and what was opened must be a regular file. A failure at any
 * step returns an OpenFile that is not open.
 */
#include "server/http/OpenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace server {
namespace {

/// Whether every step of the path goes down into a folder by its name.
bool goesOnlyDown(std::string_view relative) {
    for (size_t start = 0; start <= relative.size();) {
        const size_t end = std::min(relative.find('/', start), relative.size());
        const std::string_view step = relative.substr(start, end - start);
        // The empty step refuses "", "a//b", "a/" and "/etc"; the last would otherwise replace the
        // base in `base / relative`.
        if (step.empty() || step == "." || step == "..")
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    // The old descriptor goes to `other`, whose destructor closes it.
    std::swap(m_descriptor, other.m_descriptor);
    std::swap(m_size, other.m_size);
    return *this;
}

OpenFile::~OpenFile() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

OpenFile OpenFile::inside(const std::filesystem::path& folder, std::string_view relative) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::canonical(folder, error);
    if (error || !goesOnlyDown(relative))
        return {};
    const std::filesystem::path path = std::filesystem::canonical(base / relative, error);
    // Compared step by step, not as text, so that "/srv/www2/x" does not pass for a file in
    // "/srv/www".
    if (error || std::mismatch(base.begin(), base.end(), path.begin(), path.end()).first != base.end())
        return {};
    OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC), 0);
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.m_descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    file.m_size = static_cast<uint64_t>(status.st_size);
    return file;
}

} // namespace server
