#pragma once

#include "engine/files/Data.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct zip;

namespace engine {

/// Reads the entries of a zip archive, from any thread.
class ZipReader {
public:
    /// Only entries whose names begin with `prefix` are seen. An archive that cannot be opened has no entries.
    explicit ZipReader(const std::string& path, std::string prefix = {});

    [[nodiscard]] bool isOpen() const { return m_archive != nullptr; }

    /// `name` is the entry's whole name, prefix included. Folders are not entries.
    [[nodiscard]] bool contains(const std::string& name) const;
    [[nodiscard]] std::optional<Data> read(const std::string& name) const;

private:
    [[nodiscard]] bool isVisible(const std::string& name) const;

    std::unique_ptr<zip, void (*)(zip*)> m_archive;
    std::string m_prefix;
    mutable std::mutex m_mutex;
};

} // namespace engine
