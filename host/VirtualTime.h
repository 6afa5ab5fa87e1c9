#pragma once

#include <filesystem>

namespace host {

/// Makes the clock virtual. Virtual time runs ahead of the real one, so the data folder remembers how far it got, and
/// the next run goes on from there.
class VirtualTime {
public:
    explicit VirtualTime(const std::filesystem::path& dataDir);
    ~VirtualTime();
    VirtualTime(const VirtualTime&) = delete;
    VirtualTime& operator=(const VirtualTime&) = delete;

private:
    std::filesystem::path m_file;
};

} // namespace host
