/*
 * Brings up the framework in a fixed order: the core, the channel configuration, then the hooks
 * for social accounts and rating. A configuration that cannot be read, decoded or parsed makes
 * initGame return false before a hook is set. The hooks hand social logins and the answers to the
 * rating prompt to LogicMan.
 */
#include "Classes/logic/app/InitMan.h"

#include "BuildSettings.h"
#include "Classes/logic/Screens.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/text/Localize.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "framework/core/QELCoreInit.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/core/streams/JsonText.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/platform/accounts/AccountMan.h"
#include "framework/platform/device/RateHelper.h"

InitMan& InitMan::getInstance() {
    static engine::Renewable<InitMan> s_instance;
    return *s_instance;
}

bool InitMan::initGame() {
    qel::QELCoreInit(/*portrait=*/true, /*hd=*/false, /*autoLocalizeRes=*/true);
    if (!initChannel())
        return false;
    initSocialConnectMan();
    initRate();
    return true;
}

bool InitMan::initChannel() {
    std::string text = engine::FileUtils::getInstance().getStringFromFile("channel.cfg");
    // Decoding replaces the contents of text, so the JSON parser below sees the decoded form.
    if (text.empty() || !qel::CommonUtils::decodeData(text, settings::kChannelKey, settings::kChannelOffset,
                                                      settings::kChannelMask, true))
        return false;

    // Static, so that the address handed to initQELConfig stays valid after this method returns.
    static engine::Immortal<qel::QELConfig> s_config;
    if (!qel::decodeJson(text, *s_config)) {
        engine::log("error:InitQELConfigTask::loadQELConfigs exception");
        return false;
    }
    // Needs installed screens, or getInstance throws. It comes before initQELConfig so that the
    // pictures and fonts load while the services start.
    Screens::getInstance().prepareStart(*s_config);
    // The language, which can choose another file for a name, is set only as the services start.
    engine::FileUtils::getInstance().purgeCachedEntries();
    return qel::QELConfigMan::initQELConfig(&*s_config);
}

void InitMan::initSocialConnectMan() {
    *qel::SocialConnectMan::_socialInfoCallBack = [](qel::SocialConnectMan* connector, const qel::SocialInfo* profile) {
        qel::Account account;
        account.setAccount(connector->getAccountType(), profile->identity, "");
        // A social login is passed on only if an account is already in use and differs from the
        // new one. With no current account, or the same one again, nothing happens.
        const qel::Account& current = qel::AccountMan::getInstance();
        if (current.type != qel::AccountType::None && current != account)
            LogicMan::getInstance().login(account);
    };
}

void InitMan::initRate() {
    // Reads the configuration that initChannel has applied, so initRate must come after it.
    if (!qel::QELConfigMan::getConfig().rateConfig.enableRate)
        return;
    qel::RateHelper::setMessage(localize("rate.msg"));
    auto& prompt = qel::RateHelper::getInstance();
    LogicMan* logic = &LogicMan::getInstance();
    prompt.addEventListener(qel::kEventTypeRateConnectMarketFailed, logic, &LogicMan::onRateConnectMarketFailed);
    prompt.addEventListener(qel::kEventTypeRateDidAttemptToRateApp, logic, &LogicMan::onRateDidAttemptToRateApp);
    prompt.addEventListener(qel::kEventTypeRateDidDeclineToRateApp, logic, &LogicMan::onRateDidDeclineToRateApp);
    prompt.addEventListener(qel::kEventTypeRateDidRequestReminderToRateApp, logic,
                            &LogicMan::onRateDidRequestReminderToRateApp);
}
