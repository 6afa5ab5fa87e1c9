#pragma once

#include "framework/platform/device/UMengShareHelper.h"

namespace qel {

/// The calls to the Java part's share service.
class AndroidUMengShareHelper {
public:
    [[nodiscard]] static bool init(const char* appKey, const std::vector<int>& platforms,
                                   const UMengShareHelper::TextByPlatform& platformKeys);
    /// An image crosses as a temporary file.
    static void share(const std::string& title, const std::string& text, const std::string& link,
                      const engine::Image* image);
};

} // namespace qel
