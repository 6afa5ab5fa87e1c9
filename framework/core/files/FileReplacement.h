#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace qel {

/// The new content of a file. It is written beside the file and takes its place only when it is safely stored, so
/// that a full disk or a crash at any moment leaves either the old file or the new one.
class FileReplacement {
public:
    explicit FileReplacement(std::string path);
    /// Throws away what was not committed.
    ~FileReplacement();

    /// The open file, or null when it could not be created.
    [[nodiscard]] FILE* stream() const { return m_stream.get(); }
    [[nodiscard]] bool write(std::string_view bytes);
    [[nodiscard]] bool commit();

private:
    struct Close {
        void operator()(FILE* stream) const { std::fclose(stream); }
    };

    std::string m_path;
    std::string m_siblingPath;
    std::unique_ptr<FILE, Close> m_stream;
    bool m_isCommitted = false;
};

} // namespace qel
