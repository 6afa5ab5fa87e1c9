/*
 * Drives the app's life cycle: startGame() sets up the services and starts the loading in a fixed
 * order, and the handlers below it save, flush and set reminders as the app comes and goes. Saving
 * and flushing depend on m_isLogin, so both do nothing until a login has succeeded. The reminders
 * are worked out from the lottery and tournament times held at the moment the app enters the
 * background.
 */
#include "BuildSettings.h"
#include "Classes/logic/ClientVersion.h"
#include "Classes/logic/app/AudioSwitches.h"
#include "Classes/logic/app/EndProcess.h"
#include "Classes/logic/app/InitMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/loading/LoadingMan.h"
#include "Classes/logic/model/Game.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/logic/services/Track.h"
#include "Classes/logic/text/Localize.h"
#include "framework/core/resources/ResUpdateMan.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/platform/accounts/AccountMan.h"
#include "framework/platform/ads/AdLogicMan.h"
#include "framework/platform/notifications/LocalNotification.h"

using qel::LocalNotification;

namespace {

constexpr auto kLastLoginFileName = "107bbc93d26bbc86b0b9e1167c6636c0";
// The first factor is 64-bit, so the whole product, 104857600, is worked out in that type.
constexpr int64_t kPortraitCacheLimit = int64_t{100} * 1024 * 1024;
constexpr auto kReminderSound = "my_turn.mp3";
constexpr int kHalfHour = 1800;

} // namespace

void LogicMan::startGame() {
    if (!InitMan::getInstance().initGame())
        endProcess(EXIT_FAILURE);

    // The account settings come before executeTask(), so that the loading starts with them in
    // place.
    auto& accounts = qel::AccountMan::getInstance();
    accounts.lastLoginKey = settings::kAccountKey;
    accounts.lastLoginFileName = kLastLoginFileName;
    accounts.perAccountDataPath = false;

    PortraitHelper::getInstance().clearLocalCache(kPortraitCacheLimit);
    qel::ResUpdateMan::getInstance().checkNewVersionFirstRun(kClientVersion);
    AudioSwitches::apply();

    Screens::getInstance().showStart(localize("Loading..."));
    LoadingMan::getInstance().executeTask();
    qel::AdLogicMan::getInstance().onLaunch();
}

void LogicMan::applicationDidBecomeActive() {
    Track::applicationDidBecomeActive();
    LocalNotification::onAppDidBecomeActive();
}

void LogicMan::applicationEnterForeground() {
    qel::AdLogicMan::getInstance().onAppEnterForeground();
    flushGameData();
}

void LogicMan::applicationEnterBackground() {
    saveData();
    scheduleLocalNotifcation();
}

void LogicMan::flushGameData() {
    if (m_isLogin)
        MsgMan::getInstance().flushGameData();
}

// False also when nobody is logged in; saveGameData() is then not called at all.
bool LogicMan::saveData() {
    const auto& accounts = qel::AccountMan::getInstance();
    return m_isLogin && accounts.saveGameData(accounts, Game::getInstance());
}

void LogicMan::scheduleLocalNotifcation() {
    const std::string appName = qel::ClientUtils::getLocalizedAppName();
    int nextId = 1;
    // A time of zero or less is dropped and uses up no id. With 5000 seconds of tournament left,
    // the two tournament reminders fall at 3200 and 5000; with 1200 left the first works out at
    // -600 and only the second is set.
    const auto remindIn = [&](int seconds, const char* key) {
        if (seconds > 0)
            LocalNotification::scheduleAndroidNotification(seconds, appName, appName, localize(key), nextId++,
                                                           kReminderSound);
    };
    remindIn(m_lotteryLeftTime, "notify.lottery");
    remindIn(m_tournamentLeftTime - kHalfHour, "notify.tournamentwillend");
    remindIn(m_tournamentLeftTime, "notify.tournamentend");

    const std::vector daily = {localize("notify.lottery"), localize("notify.checkgame1"), localize("notify.checkgame2"),
                               localize("notify.tournament")};
    // nextId is by now the first id not taken above: 3 after two reminders, 1 after none. The time
    // is raised to at least half an hour, so 600 seconds left become 1800 while 7200 stay as they
    // are.
    LocalNotification::scheduleNotifications(std::max(m_lotteryLeftTime, kHalfHour), false, daily, "", nextId,
                                             kReminderSound);
}

void LogicMan::updateGameVersion() {
    qel::ClientUtils::openAppLink();
}
