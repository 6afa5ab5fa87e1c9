/*
 * Sends brags and app invitations through the first social network on offer, and claims the reward
 * for a share. share() and appInvites() do nothing when no network is available; otherwise they
 * hand over a callback, and only a positive answer there leads on to the claim and the analytics
 * event. The same configuration switch governs both haveShareBonus() and the claim.
 */
#include "Classes/logic/services/SocialHelper.h"

#include "BuildSettings.h"
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/model/Game.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/Track.h"
#include "Classes/logic/text/Localize.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/Random.h"
#include "framework/platform/social/SocialConnectMan.h"

#include <fmt/format.h>

using qel::SocialConnectMan;

namespace {

constexpr uint64_t kBragPictureCount = 5;

bool sharingIsRewarded() {
    return ConfigMan::getInstance().getGlobalConfig().shareBonus >= 1;
}

// The pictures' names count from 1, hence the shift: a draw of 0 gives "five-of-a-kind-1.jpg".
std::string randomBragPicture() {
    return fmt::format("https://{}/five-of-a-kind-{}.jpg", settings::kPictureHost,
                       qel::Random::i64RandomUniform(kBragPictureCount - 1) + 1);
}

} // namespace

SocialHelper& SocialHelper::getInstance() {
    static engine::Renewable<SocialHelper> s_instance;
    return *s_instance;
}

bool SocialHelper::canShare() const {
    return !SocialConnectMan::getSharableSocialPlatforms(true).empty();
}

bool SocialHelper::canAppInvites() const {
    return !SocialConnectMan::getAppInvitableSocialPlatforms(true).empty();
}

// Needs both the configuration switch and a waiting time that has run out; the very second of
// nextTimeToBonusShare already counts.
bool SocialHelper::haveShareBonus() const {
    return sharingIsRewarded() && Game::getInstance().player.nextTimeToBonusShare <= serverNow();
}

void SocialHelper::share(Brag brag) const {
    const auto networks = SocialConnectMan::getSharableSocialPlatforms(true);
    if (networks.empty() || brag != Brag::FiveOfAKind)
        return;
    const std::string appName = qel::ClientUtils::getLocalizedAppName();
    // The callback keeps a bare this, so the instance must still exist when the network answers.
    networks.front()->share(appName, localize("share.5ofakind.content", appName),
                            qel::ClientUtils::getMarketAppUrlOnBrowser(), randomBragPicture(), [this](bool shared) {
                                if (!shared)
                                    return;
                                // The share is tracked even when sharing earns nothing, because
                                // the switch is tested inside onShareSuccess().
                                onShareSuccess();
                                Track::share("5OfAKind");
                            });
}

void SocialHelper::onShareSuccess() const {
    if (sharingIsRewarded())
        MsgMan::getInstance().receiveReward(RewardType::Sharing);
}

void SocialHelper::appInvites(int type) const {
    const auto networks = SocialConnectMan::getAppInvitableSocialPlatforms(true);
    if (networks.empty())
        return;
    networks.front()->appInvites([this, type](bool invited) {
        if (!invited)
            return;
        onAppInvitesSuccess();
        // A type of 3 is recorded as "AppInviteType_3".
        Track::invite(fmt::format("AppInviteType_{}", type));
    });
}
