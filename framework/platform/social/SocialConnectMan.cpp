#include "framework/platform/social/SocialConnectMan.h"

#include "framework/core/config/Localization.h"
#include "framework/platform/accounts/AccountMan.h"

namespace qel {

void SocialConnectMan::addSocialConnectMan(SocialConnectMan* connector) {
    connectorList.push_back(connector);
    connectorMap[connector->getAccountType()] = connector;
}

SocialConnectMan::~SocialConnectMan() {
    std::erase(connectorList, this);
    std::erase_if(connectorMap, [this](const auto& entry) { return entry.second == this; });
}

SocialConnectMan* SocialConnectMan::getSocialConnectMan(int accountType) {
    const auto found = connectorMap.find(accountType);
    return found != connectorMap.end() ? found->second : nullptr;
}

std::vector<SocialConnectMan*> SocialConnectMan::getAppInvitableSocialPlatforms(bool onlyFirst) {
    return connectorsWith(&SocialConnectMan::canAppInvites, onlyFirst);
}

std::vector<SocialConnectMan*> SocialConnectMan::getSharableSocialPlatforms(bool onlyFirst) {
    return connectorsWith(&SocialConnectMan::canShare, onlyFirst);
}

std::vector<SocialConnectMan*> SocialConnectMan::connectorsWith(Ability ability, bool onlyFirst) {
    std::vector<SocialConnectMan*> able;
    SocialConnectMan* current = AccountMan::getInstance().getCurrentSocialConnect();
    if (current && (current->*ability)())
        able.push_back(current);
    for (SocialConnectMan* connector : connectorList) {
        if (onlyFirst && !able.empty())
            break;
        if (connector != current && (connector->*ability)())
            able.push_back(connector);
    }
    return able;
}

void SocialConnectMan::socialLogin(ProfileCallback callback) {
    if (!callback)
        callback = [](const SocialInfo*) {};
    getSocialInfo(std::move(callback), true);
}

std::string SocialConnectMan::getSocialPlatformName() const {
    return Localization::getInstance().getLocalizedString("SocialPlatform." +
                                                          AccountType::getAccountTypeName(getAccountType()));
}

} // namespace qel
