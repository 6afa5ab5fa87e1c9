#include "framework/core/resources/ImageCache.h"

#include "framework/core/android/AndroidUtils.h"
#include "framework/core/crypto/Base64.h"
#include "framework/core/util/Cached.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"

namespace qel {

const std::string& ImageCache::getFolder() {
    return cached([] {
        std::string folder = AndroidUtils::getWritableCacheDirectory() + "/__cache_images__/";
        CommonUtils::mkdir(folder);
        return folder;
    });
}

std::string ImageCache::getPathFor(const std::string& url) {
    return getFolder() + Base64::encode(url.substr(url.rfind('/') + 1));
}

bool ImageCache::clearWhenFull(int64_t limit) {
    if (CommonUtils::getDirSize(getFolder()) < limit)
        return true;
    ClientUtils::rmdir(getFolder());
    return CommonUtils::mkdir(getFolder());
}

} // namespace qel
