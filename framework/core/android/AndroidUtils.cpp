#include "framework/core/android/AndroidUtils.h"

#include "engine/files/AppPackage.h"
#include "framework/core/android/IOBridge.h"
#include "framework/core/android/UtilsBridge.h"
#include "framework/core/config/Languages.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/core/util/Cached.h"

#include <chrono>

namespace qel {
namespace {

constexpr char kTempFolder[] = "/.tmp";

} // namespace

const std::string& AndroidUtils::getInternalCacheDirectory() {
    return cached([] { return qel_android_getInternalCacheDir(); });
}

const std::string& AndroidUtils::getInternalDocumentDirectory() {
    return cached([] { return qel_android_getInternalFilesDir(); });
}

const std::string& AndroidUtils::getInternalTempDirectory() {
    return cached([] { return getInternalCacheDirectory() + kTempFolder; });
}

const std::string& AndroidUtils::getExternalCacheDirectory() {
    return cached([] { return qel_android_getExternalCacheDir(); });
}

const std::string& AndroidUtils::getExternalDocumentDirectory() {
    return cached([] { return qel_android_getExternalFilesDir(); });
}

const std::string& AndroidUtils::getExternalTempDirectory() {
    return cached([] { return getExternalCacheDirectory() + kTempFolder; });
}

const std::string& AndroidUtils::getWritableCacheDirectory() {
    return isExternalWritable() ? getExternalCacheDirectory() : getInternalCacheDirectory();
}

std::string AndroidUtils::getExternalPublicDirectory() {
    return qel_android_getExternalStorageDir() + "/." + getPackageName() + "/";
}

bool AndroidUtils::isExternalReadable() {
    return qel_android_isExternalReadable();
}

bool AndroidUtils::isExternalWritable() {
    return qel_android_isExternalWritable();
}

int64_t AndroidUtils::getInternalAvailSize() {
    return qel_android_getInternalFreeSpace();
}

int64_t AndroidUtils::getExternalAvailSize() {
    return isExternalWritable() ? qel_android_getExternalFreeSpace() : 0;
}

bool AndroidUtils::rmdir(const std::string& path) {
    return qel_android_rmdir(path);
}

std::string AndroidUtils::getPackageName() {
    return engine::AppPackage::getInstance().getName();
}

std::string AndroidUtils::getLocalizedAppName() {
    return qel_android_utils_getLocalizedAppName();
}

int AndroidUtils::getIconId() {
    return qel_android_utils_getIconId();
}

std::string AndroidUtils::createUUID() {
    return qel_android_utils_createUUID();
}

std::string AndroidUtils::getMobileISOCountryCode() {
    return qel_android_utils_getMobileISOCountryCode();
}

std::string AndroidUtils::getSimCardISOCountryCode() {
    return qel_android_utils_getSimCardISOCountryCode();
}

std::string AndroidUtils::getLocaleISOCountryCode() {
    return qel_android_utils_getLocaleISOCountryCode();
}

int AndroidUtils::getLanguage() {
    return languageIndexOf(qel_android_utils_getCurrentLanguage());
}

int64_t AndroidUtils::sysUpTime() {
    return duration_cast<std::chrono::seconds>(std::chrono::milliseconds(sysUpTimeInMillis())).count();
}

int64_t AndroidUtils::sysUpTimeInMillis() {
    return qel_android_utils_sysUpTimeMillis();
}

bool AndroidUtils::openURL(const std::string& url) {
    return qel_android_utils_openURL(url);
}

bool AndroidUtils::openAppLink(const std::string& id) {
    return QELConfigMan::getConfig().releasePlatform == ReleasePlatform::GooglePlay &&
           openURL("market://details?id=" + id);
}

void AndroidUtils::initQuitDialogText(const std::string& title, const std::string& content, const std::string& confirm,
                                      const std::string& cancel, bool flag) {
    qel_android_quitdialog_init(title, content, confirm, cancel, flag);
}

void AndroidUtils::showQuitDialog() {
    qel_android_quitdialog_show();
}

} // namespace qel
