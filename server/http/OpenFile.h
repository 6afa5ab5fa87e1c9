#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace server {

/// A regular file open for reading, which closes with its owner.
class OpenFile {
public:
    OpenFile() = default;
    OpenFile(OpenFile&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1)), m_size(std::exchange(other.m_size, 0)) {}
    OpenFile& operator=(OpenFile&& other) noexcept;
    ~OpenFile();

    /// The file at that path below the folder, which names no folder above its own ("..") and leads to no file
    /// outside it, also through a link; nothing when there is no such file.
    [[nodiscard]] static OpenFile inside(const std::filesystem::path& folder, std::string_view relative);

    [[nodiscard]] bool isOpen() const { return m_descriptor >= 0; }
    [[nodiscard]] uint64_t size() const { return m_size; }
    /// Hands the descriptor over to a new owner, which must close it.
    [[nodiscard]] int release() { return std::exchange(m_descriptor, -1); }

private:
    OpenFile(int descriptor, uint64_t size) : m_descriptor(descriptor), m_size(size) {}

    int m_descriptor = -1;
    uint64_t m_size = 0;
};

} // namespace server
