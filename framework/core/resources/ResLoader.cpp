#include "framework/core/resources/ResLoader.h"

#include "framework/core/net/HttpMan.h"
#include "framework/core/util/CommonUtils.h"

namespace qel {
namespace {

constexpr int kMaxTries = 3;

} // namespace

void ResLoader::download(const std::string& url) {
    get(url, {}, kDownloadTimeout, HttpMan::kDownloadQueue);
}

bool ResLoader::tryAgain() {
    if (++m_failedTries >= kMaxTries)
        return false;
    download(getUrl());
    return true;
}

void ResLoader::onResponseSuccess(const HttpReq& request, const std::string& body) {
    if (m_savePath && !CommonUtils::writeFile(*m_savePath, body))
        return dispatchOutcome(URLLoadEvent(kEventTypeResSaveFailed, *this));
    URLLoader::onResponseSuccess(request, body);
}

} // namespace qel
