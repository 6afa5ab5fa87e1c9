#pragma once

#include <cstdint>
#include <string>

namespace qel {

/// The folder on the device in which downloaded pictures are kept.
class ImageCache {
public:
    /// Ends in a slash. It is chosen and created on first use.
    [[nodiscard]] static const std::string& getFolder();
    /// Where the picture of a URL belongs. The name is Base64, so it may hold slashes of its own.
    [[nodiscard]] static std::string getPathFor(const std::string& url);
    /// Empties the folder when it holds `limit` bytes or more; false when it could not be created again.
    static bool clearWhenFull(int64_t limit);
};

} // namespace qel
