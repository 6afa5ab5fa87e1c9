/*
 * Takes an account from login through the server's reply to logout, and handles the errors the
 * server reports. The account being logged in sits in m_loginAccount, whose type is None when no
 * login is under way; m_isLogin turns true only when onPrtcUserLogin() has done its work. That
 * reply either keeps the game in memory or, for another save path, goes through switchAccount(),
 * which logs out first and then loads or resets the game. Failures end in logout(), in an event
 * for a waiting login screen, or in a toast.
 */
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/EventMan.h"
#include "Classes/logic/model/Game.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/Track.h"
#include "Classes/logic/text/Localize.h"
#include "Classes/protocol/AccountMessages.h"
#include "Classes/protocol/ErrorCode.h"
#include "engine/app/Scheduler.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/platform/accounts/AccountMan.h"
#include "framework/platform/notifications/PushNotification.h"

#include <filesystem>

using qel::AccountMan;
using qel::AccountType;

namespace {

// m_loginTimes starts at 1 and is raised after each try, so tries 1 to 4 are made and the value 5
// ends in logout.
constexpr int kMaxLoginAttempts = 4;
constexpr float kLoginSeconds = 30;
// The same key must be used to schedule and to unschedule the timer.
constexpr auto kNewVersionTimer = "promptNewVersion";

// doLogin() sends the stored password as it is, so an email account must already hold the digest
// when it gets there.
std::string digest(const std::string& password) {
    return AccountMan::getInstance().digestPassword(password);
}

/// Where the save lies that the server names; empty when that is no place inside the documents directory.
std::string savePathFor(const std::string& name) {
    const std::filesystem::path path(name);
    // The path is checked part by part: "a/../b" is refused, while "a..b" is an ordinary name. A
    // leading slash does not lead elsewhere, because the name is appended to the directory as
    // text.
    if (path.empty() || std::find(path.begin(), path.end(), "..") != path.end())
        return "";
    return qel::ClientUtils::getInternalDocumentDirectory() + "/" + name;
}

} // namespace

// Falls back to the guest account when there is no usable last login, or when the social network
// gives no profile for it. The account is captured by value, as the callback may run after this
// method has returned.
void LogicMan::quickLogin() {
    const AccountMan& accounts = AccountMan::getInstance();
    qel::Account last;
    if (!last.loadFromLastLoginAccount() || last.type == AccountType::None)
        return login(accounts.getGuestAccount());
    if (!accounts.isSocialAccount(last))
        return login(last);
    accounts.fastGetSocialInfo(last, [this, last](const qel::SocialInfo* profile) {
        login(profile ? last : AccountMan::getInstance().getGuestAccount());
    });
}

void LogicMan::login(const qel::Account& account) {
    // A login under way is not replaced; a second one is ignored until a reply, an error or a
    // logout has cleared the account.
    if (m_loginAccount.type != AccountType::None)
        return;
    m_loginAccount = account;
    m_loginTimes = 1;
    // Without this, doLogin() would take an earlier login for the success of this one and send
    // nothing.
    m_isLogin = false;
    doLogin();
}

// Makes one try and is also its own retry, called again by the failure callback or directly when
// the request could not be sent. An account cleared in the meantime, or a login that has
// succeeded, ends the chain at the checks below.
void LogicMan::doLogin() {
    if (m_loginAccount.type == AccountType::None)
        return;
    if (m_isLogin) {
        m_loginTimes = 0;
        return;
    }
    if (m_loginTimes > kMaxLoginAttempts)
        return logout(true);

    const bool sent = MsgMan::getInstance().login(m_loginAccount.type, m_loginAccount.identity, m_loginAccount.password,
                                                  {.onFailure = [this] { doLogin(); }});
    ++m_loginTimes;
    Screens::getInstance().showBusyUnseen(localize("In the login..."), kLoginSeconds);
    if (!sent)
        doLogin();
}

void LogicMan::loginFacebook() {
    auto* connector = qel::SocialConnectMan::getSocialConnectMan(AccountType::Facebook);
    if (!connector)
        return;
    // A null profile means that there is nobody to log in, and the present state stays as it is. A
    // social account has no password, so that field is empty.
    connector->socialLogin([this, connector](const qel::SocialInfo* profile) {
        if (!profile)
            return;
        qel::Account account;
        account.setAccount(connector->getAccountType(), profile->identity, "");
        login(account);
    });
}

// The answer to a sign-up is the login reply.
void LogicMan::signUp(const std::string& email, const std::string& password, const std::string& nickname) {
    // Set before the request goes out, because onPrtcUserLogin() takes the account from here when
    // the answer comes.
    m_loginAccount.setAccount(AccountType::Email, email, digest(password));
    // Clears only the account that this sign-up set. A late failure must not wipe out another
    // login that has begun since.
    const auto giveUp = [this, account = m_loginAccount] {
        if (m_loginAccount == account)
            m_loginAccount.clear();
    };
    if (!MsgMan::getInstance().signUp(email, m_loginAccount.password, nickname, {.onFailure = giveUp}))
        giveUp();
}

void LogicMan::bindEmail(const std::string& email, const std::string& password) {
    MsgMan::getInstance().bindEmail(email, digest(password));
}

void LogicMan::changePass(const std::string& password) {
    MsgMan::getInstance().changePass(digest(password));
}

void LogicMan::logout(bool showLogin) {
    // Also drops the listener that registerForPushes() may have left waiting for a device token.
    qel::PushNotification::getInstance().removeAllForListener(this);
    AccountMan::getInstance().logout(Game::getInstance());
    forgetAccountState();
    m_isLogin = false;
    updateShopPlayer();
    m_loginAccount.clear();
    scheduleFuncs(false);
    if (showLogin)
        showLoginPanel();
}

void LogicMan::onPrtcUserLogin(const S2CUserLogin& reply) {
    Screens::getInstance().stopBusy();
    AccountMan& accounts = AccountMan::getInstance();
    // A copy is needed, because switchAccount() logs out and so clears m_loginAccount.
    qel::Account account = m_loginAccount;
    account.dataPath = savePathFor(reply.localDataSavePath);
    // Without a place for its save the account would be played and then lost, so the login has failed.
    if (account.dataPath.empty())
        return logout(true);
    startAdPolicy(reply.reachAdLevel);

    // The same path means that this account's game is already in memory: only the token is new,
    // and loading the save again would throw away what has happened since.
    if (account.dataPath == accounts.dataPath) {
        accounts.setLoginAccount(account);
        Game::getInstance().token = reply.token;
    } else {
        switchAccount(account, reply.token);
    }

    // From here on the steps must follow switchAccount(), whose logout() removes the push
    // listeners, stops the scheduled functions and sets m_isLogin to false.
    registerForPushes();
    scheduleFuncs(true);
    accounts.fastGetSocialInfo(account, [](const qel::SocialInfo* profile) {
        if (profile)
            MsgMan::getInstance().updateSocialInfo(*profile);
    });
    m_isLogin = true;
    m_loginAccount.clear();
    updateShopPlayer();

    if (reply.newUser)
        Track::signUp(account.type, account.identity);
    Track::signIn(account.type, account.identity);
}

void LogicMan::switchAccount(const qel::Account& account, const std::string& token) {
    // The old account has to be logged out while its game is still in memory, before the new one
    // is loaded over it. No login panel is shown, as a login is just being completed.
    logout(false);
    AccountMan& accounts = AccountMan::getInstance();
    Game& game = Game::getInstance();
    accounts.setLoginAccount(account);
    // A save that exists but cannot be loaded counts as none: the game is reset and everything is
    // asked for again, instead of the matches' data alone.
    const bool hasSave = accounts.existGameData(account) && accounts.loadGameData(account, game);
    if (!hasSave)
        game.reset();
    // Set after the load or reset, either of which could replace it, and before the requests below
    // are made for the new account.
    game.token = token;

    MsgMan& requests = MsgMan::getInstance();
    if (hasSave)
        requests.getAllGamblingData();
    else
        requests.getAllGameData();
    requests.getAnnouncement(game.lastAnnounceId);
    requests.getCurrentTournament();
    requests.getFriendList();
    requests.getInvitationList();
    startGetUserNotice();
    requests.getFirstDoubleList();
    Screens::getInstance().showHub();
}

void LogicMan::registerForPushes() {
    const auto sendToken = [] {
        MsgMan::getInstance().sendDeviceToken(qel::PushNotification::getInstance().deviceToken);
    };
    auto& pushes = qel::PushNotification::getInstance();
    // The token may not have arrived yet; in that case it is sent when the event reports it.
    if (pushes.deviceToken.empty())
        pushes.addEventListener(qel::kEventTypeOnGetDeviceToken, this, sendToken);
    else
        sendToken();
}

void LogicMan::onPrtcError(const S2CError& reply) {
    // An error does not tell here which request it answers, so whatever was being waited for is
    // given up first, on every path below.
    m_awaitedGiftsOwner.reset();
    m_rollRecount.onError();
    Screens& screens = Screens::getInstance();
    screens.stopBusy();
    // A listener for the failure means that a login screen is open and shows the error itself. The
    // account is cleared so that login() accepts the next try.
    if (EventMan::getInstance().hasEventListener(kEventTypeLoginFail)) {
        m_loginAccount.clear();
        return EventMan::raise(LoginFailEvent(reply.errorCode));
    }
    if (!m_isLogin)
        return logout(true);

    screens.showToast(ErrorCode::getInstance().getDesc(reply.errorCode));
    switch (ServerError{reply.errorCode}) {
    case ServerError::Version: return screens.forceUpdate();
    case ServerError::Token:
    case ServerError::LoginElsewhere: return logout(true);
    case ServerError::VersionWarning:
        // The exchange lets only the first warning start the timer; promptNewVersion() sets the
        // flag back once it has shown the offer.
        if (!std::exchange(m_newVersionPrompting, true))
            engine::Scheduler::getInstance().schedule(this, kNewVersionTimer, 1, [this] { promptNewVersion(); });
        return;
    default: return EventMan::raise(ErrorEvent(std::string(ErrorCode::getName(reply.errorCode))));
    }
}

// Comes again every second until somebody is logged in.
void LogicMan::promptNewVersion() {
    if (!m_isLogin)
        return;
    Screens::getInstance().offerUpdate({});
    m_newVersionPrompting = false;
    engine::Scheduler::getInstance().unschedule(this, kNewVersionTimer);
}
