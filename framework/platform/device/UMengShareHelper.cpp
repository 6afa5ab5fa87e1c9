/*
 * Passes sharing to the Android service, behind a switch that holds the result of the latest init.
 */
#include "framework/platform/device/UMengShareHelper.h"

#include "engine/base/Immortal.h"
#include "engine/base/Renewable.h"
#include "framework/platform/device/android/AndroidUMengShareHelper.h"

namespace qel {

UMengShareHelper& UMengShareHelper::getInstance() {
    static engine::Renewable<UMengShareHelper> instance;
    return *instance;
}

// The Java side's answer overwrites the switch, so a repeated init that fails turns sharing off
// again.
void UMengShareHelper::init(int /*releasePlatform*/, const char* appKey, const std::vector<int>& platforms,
                            const TextByPlatform& platformKeys, const TextByPlatform& /*platformSecrets*/,
                            const TextByPlatform& /*platformUrls*/) {
    *shareEnabled = AndroidUMengShareHelper::init(appKey, platforms, platformKeys);
}

void UMengShareHelper::share(const std::string& title, const std::string& text, const std::string& link,
                             const engine::Image* image) {
    // While the switch is off, the image is not written to disk either.
    if (*shareEnabled)
        AndroidUMengShareHelper::share(title, text, link, image);
}

} // namespace qel
