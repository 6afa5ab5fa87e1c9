#pragma once

#include <filesystem>

namespace test {

/// A fresh folder that is removed with all that it holds.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

    /// Writes a file below the folder, with the folders that lead to it, and gives its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path m_path;
};

/// The whole file; empty when it is missing.
[[nodiscard]] std::string readFile(const std::filesystem::path& path);

} // namespace test
