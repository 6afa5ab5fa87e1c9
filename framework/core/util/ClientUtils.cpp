/*
 * Answers questions about the device and the app, mostly by forwarding to `AndroidUtils`, and adds
 * the choice of country, the lasting device id and the store links. Names, country codes, the
 * device id and the app's own links go through `cached`: they are worked out at the first call and
 * kept until the services are renewed. The other calls are passed on each time.
 */
#include "framework/core/util/ClientUtils.h"

#include "framework/core/android/AndroidMailHelper.h"
#include "framework/core/android/AndroidUtils.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/core/util/Cached.h"
#include "framework/core/util/WUserDefault.h"

#include <fmt/format.h>

namespace qel {
namespace {

// The stored id is found by this key; with another key `getUDID` would find nothing and create a
// new identity.
constexpr char kDeviceIdKey[] = "____UDIDKEY____";
// A store app on the device handles the market scheme, while the web form also works in a browser.
constexpr char kGooglePlayAppLink[] = "market://details?id={}";
constexpr char kGooglePlayWebLink[] = "https://play.google.com/store/apps/details?id={}";
constexpr char kAppStoreWebLink[] = "http://itunes.apple.com/app/id{}?mt=8";
constexpr size_t kMaxLinkLength = 255;

// Builds the link for one store, or an empty string for other platforms. The caller chooses
// between the two Google Play forms; the App Store has a single form, so `googlePlayLink` is
// ignored there.
std::string storeLink(int releasePlatform, const char* googlePlayLink, const std::string& id) {
    if (releasePlatform != ReleasePlatform::GooglePlay && releasePlatform != ReleasePlatform::AppStore)
        return {};
    const char* link = releasePlatform == ReleasePlatform::GooglePlay ? googlePlayLink : kAppStoreWebLink;
    // The pattern is chosen at run time, so fmt cannot check it while compiling. The market
    // pattern has 20 characters besides the id, so an id of up to 235 fits whole and a longer one
    // loses its end.
    return fmt::format(fmt::runtime(link), id).substr(0, kMaxLinkLength);
}

std::string ownStoreLink(const char* googlePlayLink) {
    const QELConfig& config = QELConfigMan::getConfig();
    return storeLink(config.releasePlatform, googlePlayLink, config.marketAppId);
}

} // namespace

const std::string& ClientUtils::getInternalCacheDirectory() {
    // No `cached` here: `AndroidUtils` already returns a reference, which is passed on.
    return AndroidUtils::getInternalCacheDirectory();
}

const std::string& ClientUtils::getInternalDocumentDirectory() {
    return AndroidUtils::getInternalDocumentDirectory();
}

const std::string& ClientUtils::getInternalTempDirectory() {
    return AndroidUtils::getInternalTempDirectory();
}

int64_t ClientUtils::getInternalAvailSize() {
    return AndroidUtils::getInternalAvailSize();
}

bool ClientUtils::rmdir(const std::string& path) {
    return AndroidUtils::rmdir(path);
}

const std::string& ClientUtils::getLocalizedAppName() {
    // The lambda must capture nothing, because `cached` keeps one value per lambda type and could
    // not tell different arguments apart.
    return cached([] { return AndroidUtils::getLocalizedAppName(); });
}

const std::string& ClientUtils::getPackageName() {
    return cached([] { return AndroidUtils::getPackageName(); });
}

int ClientUtils::getLanguage() {
    // Not cached here, unlike the country codes, so each call asks again.
    return AndroidUtils::getLanguage();
}

const std::string& ClientUtils::getMobileISOCountryCode() {
    return cached([] { return AndroidUtils::getMobileISOCountryCode(); });
}

const std::string& ClientUtils::getSimCardISOCountryCode() {
    return cached([] { return AndroidUtils::getSimCardISOCountryCode(); });
}

const std::string& ClientUtils::getLocaleISOCountryCode() {
    return cached([] { return AndroidUtils::getLocaleISOCountryCode(); });
}

// With no SIM code, "DE" from the network and "US" from the locale, this gives "DE". The result
// refers to one of three cached strings, so a SIM that was absent at the first call is not noticed
// until the services are renewed. It is empty if all three are.
const std::string& ClientUtils::getISOCountryCode() {
    if (!getSimCardISOCountryCode().empty())
        return getSimCardISOCountryCode();
    return getMobileISOCountryCode().empty() ? getLocaleISOCountryCode() : getMobileISOCountryCode();
}

// Stores nothing; `getUDID` is what makes an id last.
std::string ClientUtils::createUDID() {
    return AndroidUtils::createUUID();
}

const std::string& ClientUtils::getUDID() {
    return cached([] {
        std::string id;
        // An empty stored id counts as missing and is replaced.
        if (!WUserDefault::getInstance().get(kDeviceIdKey, id) || id.empty()) {
            id = createUDID();
            WUserDefault::getInstance().put(kDeviceIdKey, id);
        }
        return id;
    });
}

int64_t ClientUtils::sysUpTime() {
    return AndroidUtils::sysUpTime();
}

int64_t ClientUtils::sysUpTimeInMillis() {
    return AndroidUtils::sysUpTimeInMillis();
}

std::string ClientUtils::getMarketAppUrlOnMobile(int releasePlatform, const std::string& id) {
    return storeLink(releasePlatform, kGooglePlayAppLink, id);
}

std::string ClientUtils::getMarketAppUrlOnBrowser(int releasePlatform, const std::string& id) {
    return storeLink(releasePlatform, kGooglePlayWebLink, id);
}

const std::string& ClientUtils::getMarketAppUrlOnMobile() {
    // The configuration is read at the first call only, so a later change of platform or id does
    // not show before a renewal.
    return cached([] { return ownStoreLink(kGooglePlayAppLink); });
}

const std::string& ClientUtils::getMarketAppUrlOnBrowser() {
    return cached([] { return ownStoreLink(kGooglePlayWebLink); });
}

bool ClientUtils::openAppLink() {
    // Passes only the id; the configured release platform plays no part.
    return AndroidUtils::openAppLink(QELConfigMan::getConfig().marketAppId);
}

bool ClientUtils::openURL(const std::string& url) {
    return AndroidUtils::openURL(url);
}

void ClientUtils::sendMail(const std::string& recipient, const std::string& subject, const std::string& body) {
    AndroidMailHelper::getInstance().sendMail(recipient, subject, body);
}

std::optional<std::string> ClientUtils::readRes(const std::string& path, bool inBundle) {
    return AndroidUtils::readRes(path, inBundle);
}

bool ClientUtils::readRes(const std::string& path, bool inBundle, std::string& out) {
    return AndroidUtils::readRes(path, inBundle, out);
}

// Takes no length, since the span carries its own; the overload below takes one and returns the
// bytes.
bool ClientUtils::preadRes(const std::string& path, bool inBundle, int64_t offset, std::span<char> buffer) {
    return AndroidUtils::preadRes(path, inBundle, offset, buffer);
}

std::optional<std::string> ClientUtils::preadRes(const std::string& path, bool inBundle, int64_t offset,
                                                 int64_t length) {
    return AndroidUtils::preadRes(path, inBundle, offset, length);
}

bool ClientUtils::findResBundlePath(const std::string& path, std::string& out) {
    return AndroidUtils::findResBundlePath(path, out);
}

// Leaves `out` and `inBundle` untouched, so a caller must not read them as results.
bool ClientUtils::findResPath(const std::string& /*path*/, std::string& /*out*/, bool& /*inBundle*/) {
    return false;
}

} // namespace qel
