/*
 * Answers the game's social calls for Facebook by way of FBConnectHelper, and caches the one
 * profile it fetches. A non-empty identity in m_profile marks the cache as filled: getSocialInfo()
 * tests it, onSelfInfo() sets it and socialLogout() clears it. Invites and shares keep no state
 * here and report just true or false.
 */
#include "framework/platform/social/facebook/FBConnectMan.h"

#include "framework/core/config/Platforms.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/core/util/Random.h"
#include "framework/platform/social/facebook/FBConnectHelper.h"

namespace qel {
namespace {

FBConnectHelper& facebook() {
    return FBConnectHelper::getInstance();
}

const FacebookConfig& config() {
    return QELConfigMan::getConfig().facebookConfig;
}

bool hasDefaultPermissions() {
    FBPermissions permissions;
    bool read = true;
    FBConnectHelper::getDefaultPermissions(permissions, read);
    return facebook().checkPermissions(permissions);
}

/// An action, for success or for failure, that tells the callback which it was.
auto reporting(bool success, const SocialConnectMan::ResultCallback& callback) {
    // The variadic parameter lets one lambda serve both kinds of listener: success passes a
    // result, which is dropped, and failure passes nothing.
    return [success, callback](auto...) {
        if (callback)
            callback(success);
    };
}

} // namespace

FBConnectMan& FBConnectMan::getInstance() {
    static engine::Renewable<FBConnectMan> instance;
    return *instance;
}

FBConnectMan::FBConnectMan() {
    m_profile.type = AccountType::Facebook;
}

void FBConnectMan::init() {
    facebook().init();
}

void FBConnectMan::getSocialInfo(ProfileCallback callback, bool login) {
    if (!m_profile.identity.empty())
        return callback(&m_profile);
    // Without the permissions the request would put a login in front of itself, so a caller that
    // wants no login gets null instead.
    if (!login && !hasDefaultPermissions())
        return callback(nullptr);

    facebook().getSelfInfo(
        [this, callback](const FBResult* result) { onSelfInfo(static_cast<const FBSelfInfoRes&>(*result), callback); },
        [callback] { callback(nullptr); });
}

void FBConnectMan::onSelfInfo(const FBSelfInfoRes& self, const ProfileCallback& callback) {
    // An empty id would look like an unfilled cache, so it counts as a failure.
    if (self.id.empty())
        return callback(nullptr);

    m_profile.identity = self.id;
    m_profile.name = self.name;
    m_profile.picture = self.picture;
    m_profile.gender = self.gender;
    m_profile.email = self.email;
    if (*_socialInfoCallBack)
        (*_socialInfoCallBack)(this, &m_profile);
    callback(&m_profile);
}

void FBConnectMan::socialLogout() {
    // This comes first because the logout fails the queued requests at once, and a listener that
    // asks for the profile then must not get the old one. The other fields stay until the next
    // fetch overwrites them.
    m_profile.identity.clear();
    facebook().logout();
}

int FBConnectMan::getAccountType() const {
    return AccountType::Facebook;
}

bool FBConnectMan::canAppInvites() const {
    return !config().appLinkUrl.empty() && facebook().canAppInvites();
}

void FBConnectMan::appInvites(ResultCallback callback) {
    const std::vector<std::string>& previews = config().appInvitePreviewImageUrls;
    // The check for an empty list also keeps size() - 1 from wrapping around to a huge number;
    // with three pictures the argument is 2.
    const std::string preview = previews.empty() ? "" : previews[Random::i64RandomUniform(previews.size() - 1)];
    facebook().appInvites(config().appLinkUrl, preview, reporting(true, callback), reporting(false, callback));
}

void FBConnectMan::share(const std::string& title, const std::string& description, const std::string& link,
                         const std::string& picture, ResultCallback callback) {
    FBConnectHelper::ShareLinkByDialog content;
    content.contentUrl = link;
    content.contentTitle = title;
    content.contentDescription = description;
    content.imageUrl = picture;
    facebook().shareByDialog(content, reporting(true, callback), reporting(false, callback));
}

} // namespace qel
