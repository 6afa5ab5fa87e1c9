#include "Classes/logic/services/PortraitHelper.h"

#include "Classes/logic/text/StringUtil.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "framework/core/android/AndroidUtils.h"
#include "framework/core/crypto/Base64.h"
#include "framework/core/net/HttpMan.h"
#include "framework/core/net/URLLoader.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"

using qel::CommonUtils;

namespace {

std::string overPlainHttp(const std::string& url) {
    constexpr std::string_view kSecure = "https";
    return url.starts_with(kSecure) ? "http" + url.substr(kSecure.size()) : url;
}

} // namespace

// The views that still wait at exit must not be released after the engine is gone.
PortraitHelper& PortraitHelper::getInstance() {
    static engine::Renewable<PortraitHelper> s_instance;
    return *s_instance;
}

const std::string& PortraitHelper::cacheFolder() {
    if (m_cacheFolder.empty()) {
        m_cacheFolder = qel::AndroidUtils::getWritableCacheDirectory() + "/__cache_images__/";
        CommonUtils::mkdir(m_cacheFolder);
    }
    return m_cacheFolder;
}

std::string PortraitHelper::getLocalPath(const std::string& url) {
    std::string fileName;
    std::string directory;
    StringUtil::SplitPath(url, fileName, directory);
    return cacheFolder() + qel::Base64::encode(fileName);
}

void PortraitHelper::clearLocalCache(int64_t limit) {
    if (CommonUtils::getDirSize(cacheFolder()) < limit)
        return;
    qel::ClientUtils::rmdir(cacheFolder());
    CommonUtils::mkdir(cacheFolder());
}

void PortraitHelper::loadPortrait(engine::ui::ImageView* view, const std::string& url, const std::string& oldUrl) {
    if (!view)
        return;
    const std::string file = url.empty() ? kDefaultPortrait : getLocalPath(url);
    // An empty old URL would name the cache folder itself, which is no picture to delete: the hub's rows, which give
    // none, so skip a look at the disk each time they are drawn again.
    std::string oldFile = oldUrl.empty() ? std::string() : getLocalPath(oldUrl);
    loadPortrait(url, [view = engine::RefPtr(view), file, oldFile = std::move(oldFile)] {
        view->loadTexture(file);
        if (!oldFile.empty() && oldFile != file && CommonUtils::isFileExist(oldFile))
            CommonUtils::rmFile(oldFile);
    });
}

void PortraitHelper::loadPortrait(const std::string& url, Callback onLoaded, Callback onFailed) {
    if (!onLoaded)
        return;
    if (url.empty())
        return onLoaded();
    // A picture that a crash or a full storage has left unreadable is fetched again.
    if (const std::string file = getLocalPath(url); CommonUtils::isFileExist(file)) {
        if (engine::TextureCache::getInstance().tryAddImage(file))
            return onLoaded();
        CommonUtils::rmFile(file);
    }

    const std::string address = overPlainHttp(url);
    std::vector<LoadingPortrait>& waiting = m_pending[address];
    waiting.push_back({std::move(onLoaded), std::move(onFailed)});
    if (waiting.size() > 1)
        return;

    const auto loader = qel::URLLoader::newInstance();
    loader->setAutoDelete(true);
    loader->addEventListener(qel::kEventTypeLoadComplete, this, &PortraitHelper::onEventLoadComplete);
    loader->addEventListener(qel::kEventTypeLoadFailed, this, &PortraitHelper::onEventLoadFail);
    loader->get(address, "", qel::URLLoader::kDownloadTimeout, qel::HttpMan::kDownloadQueue);
}

void PortraitHelper::onEventLoadComplete(const qel::URLLoadEvent& event) {
    const std::string& url = event.loader.getIdentity();
    const bool stored = CommonUtils::writeFile(getLocalPath(url), event.loader.getContent());
    finish(url, stored ? &LoadingPortrait::onLoaded : &LoadingPortrait::onFailed);
}

void PortraitHelper::onEventLoadFail(const qel::URLLoadEvent& event) {
    finish(event.loader.getIdentity(), &LoadingPortrait::onFailed);
}

// The entry leaves the table first, so that a callback may ask for the same picture again.
void PortraitHelper::finish(const std::string& url, Callback LoadingPortrait::*outcome) {
    const auto entry = m_pending.extract(url);
    if (!entry)
        return;
    for (const LoadingPortrait& request : entry.mapped()) {
        if (const Callback& callback = request.*outcome)
            callback();
    }
}
