#pragma once

#include "engine/base/Renewable.h"
#include "framework/platform/social/SocialConnectMan.h"

namespace qel {

struct FBSelfInfoRes;

/// The connector for Facebook. It keeps the profile that it has fetched until the player logs out.
class FBConnectMan final : public SocialConnectMan {
public:
    static FBConnectMan& getInstance();

    void init();

    void getSocialInfo(ProfileCallback callback, bool login) override;
    void socialLogout() override;
    [[nodiscard]] int getAccountType() const override;
    [[nodiscard]] bool canAppInvites() const override;
    void appInvites(ResultCallback callback) override;
    [[nodiscard]] bool canShare() const override { return true; }
    void share(const std::string& title, const std::string& description, const std::string& link,
               const std::string& picture, ResultCallback callback) override;

private:
    friend engine::Renewable<FBConnectMan>;

    FBConnectMan();

    void onSelfInfo(const FBSelfInfoRes& self, const ProfileCallback& callback);

    /// Its identity is empty while nothing has been fetched.
    FBSocialInfo m_profile;
};

} // namespace qel
