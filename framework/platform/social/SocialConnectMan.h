#pragma once

#include "engine/base/Renewable.h"
#include "framework/platform/social/SocialInfo.h"

#include <functional>
#include <map>

namespace qel {

/// The link to one social network that can serve as a login; also the registry of those links. Main thread only.
class SocialConnectMan {
public:
    /// Gets null when the profile cannot be had.
    using ProfileCallback = std::function<void(const SocialInfo*)>;
    /// Gets true on success. It may be empty.
    using ResultCallback = std::function<void(bool)>;

    /// Hears of every profile that a connector fetches from its network, before the one who asked for it does.
    static inline engine::Renewable<std::function<void(SocialConnectMan*, const SocialInfo*)>> _socialInfoCallBack;

    /// The connector stays registered until it is destroyed.
    static void addSocialConnectMan(SocialConnectMan* connector);
    /// Null when that account type has none.
    [[nodiscard]] static SocialConnectMan* getSocialConnectMan(int accountType);
    /// The current account's connector comes first, then the others in the order of registration.
    [[nodiscard]] static std::vector<SocialConnectMan*> getAppInvitableSocialPlatforms(bool onlyFirst);
    [[nodiscard]] static std::vector<SocialConnectMan*> getSharableSocialPlatforms(bool onlyFirst);

    /// Gets the profile, showing the network's login if need be. The callback may be empty.
    void socialLogin(ProfileCallback callback);
    [[nodiscard]] std::string getSocialPlatformName() const;

    /// Unless `login` is true, no login dialog is shown.
    virtual void getSocialInfo(ProfileCallback callback, bool login) = 0;
    virtual void socialLogout() = 0;
    [[nodiscard]] virtual int getAccountType() const = 0;
    [[nodiscard]] virtual bool canAppInvites() const = 0;
    virtual void appInvites(ResultCallback callback) = 0;
    [[nodiscard]] virtual bool canShare() const = 0;
    virtual void share(const std::string& title, const std::string& description, const std::string& link,
                       const std::string& picture, ResultCallback callback) = 0;

protected:
    ~SocialConnectMan();

private:
    using Ability = bool (SocialConnectMan::*)() const;

    static std::vector<SocialConnectMan*> connectorsWith(Ability ability, bool onlyFirst);

    static inline std::vector<SocialConnectMan*> connectorList;
    static inline std::map<int, SocialConnectMan*> connectorMap;
};

} // namespace qel
