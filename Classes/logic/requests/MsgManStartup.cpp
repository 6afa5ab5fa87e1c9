/*
 * Builds the requests of the start-up phase and passes each one on together with its callbacks.
 * The server list is asked of the gate server and its method returns nothing, while the other
 * requests go through `send`, whose bool the caller gets back unchanged. The purchase check sends
 * a request that the caller supplies; the other methods create their own.
 */
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/protocol/StartupMessages.h"
#include "framework/core/config/Localization.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/platform/ads/AdMan.h"
#include "framework/platform/shop/ShopMan.h"
#include "framework/platform/social/SocialInfo.h"

void MsgMan::getServerList(Callbacks callbacks) {
    C2SGetServerList request;
    request.countryCode = qel::ClientUtils::getISOCountryCode();
    sendRequestToGateServerWithCallBack(request, callbacks);
}

bool MsgMan::checkVersion(Callbacks callbacks) {
    return send(C2SCheckVersion(), callbacks);
}

bool MsgMan::getServerInfo(Callbacks callbacks) {
    C2SGetServerInfo request;
    request.countryCode = qel::ClientUtils::getISOCountryCode();
    request.lang = qel::Localization::getInstance().getCurrentLanguage();
    request.configVersion = ConfigMan::getInstance().getGlobalConfig().gameConfigVersion;
    qel::ShopMan::getSupportedPurchasePlatforms(request.supportedPurchasePlatforms);
    qel::AdMan::getSupportedAdPlatforms(request.supportedAdPlatforms);
    return send(request, callbacks);
}

bool MsgMan::verifyPurchase(C2SProtocolBase& request, Callbacks callbacks) {
    return send(request, callbacks);
}

bool MsgMan::updateSocialInfo(const qel::SocialInfo& profile, Callbacks callbacks) {
    C2SUpdateSocialInfo request;
    request.socialType = profile.type;
    request.identity = profile.identity;
    request.name = profile.name;
    request.picture = profile.picture;
    // The cast yields null for a profile of another kind, so gender and email then keep the values
    // with which the request was constructed.
    if (const auto* facebook = dynamic_cast<const qel::FBSocialInfo*>(&profile)) {
        // Only 1 stays 1; a 2, for instance, is sent as 0.
        request.gender = facebook->gender == 1 ? 1 : 0;
        request.email = facebook->email;
    }
    return send(request, callbacks);
}
