/*
 * Copies the server's replies about profiles, balances, statistics and e-mail accounts into the
 * player records and then tells the screens through events. Replies that name a user go to
 * m_player or to the one m_otherPlayer record, which playerWithId chooses; the others are taken as
 * my own. The reply to a reset of the statistics changes nothing itself but asks for them again,
 * and they come back through onPrtcUserStats.
 */
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/EventMan.h"
#include "Classes/logic/model/Game.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/protocol/AccountMessages.h"
#include "framework/platform/accounts/AccountMan.h"

namespace {

/// Keeps the automatic login working when it is the e-mail account whose password has been set.
void rememberPassword(const std::string& digest) {
    auto& accounts = qel::AccountMan::getInstance();
    qel::Account account = accounts;
    // Compares with the address held by Game, so onPrtcBindEmail has to store the new address
    // before it calls this.
    if (account.type != qel::AccountType::Email || account.identity != Game::getInstance().email)
        return;
    account.password = digest;
    accounts.setLoginAccount(account);
}

/// A balance that answers a request sent under another login may be another account's, so it is left out.
void takeBalance(int& balance, int amount) {
    if (MsgMan::getInstance().isAnsweringAnotherLogin())
        return;
    balance = amount;
    EventMan::raise(kEventTypeUserInfoChange);
}

} // namespace

// Everyone but me shares one record, so a returned reference holds that user's data only until
// another id is asked for. With user 7 held, a call for 9 wipes the record and relabels it; a
// second call for 9 keeps what has been gathered, so profile, statistics and gifts may arrive in
// any order.
Player& LogicMan::playerWithId(int64_t userId) {
    if (userId == m_player.id)
        return m_player;
    if (userId != m_otherPlayer.id)
        m_otherPlayer.resetData();
    m_otherPlayer.id = userId;
    return m_otherPlayer;
}

// The first profile after a login without a save tells my own id.
void LogicMan::onPrtcUserInfo(const S2CUserInfo& reply) {
    // Decided before any id is written: with m_player.id at 0, a reply for 42 is mine and makes
    // the id 42, after which a reply for 43 goes to the other record.
    const bool isMine = m_player.id == 0 || m_player.id == reply.userId;
    Player& player = isMine ? m_player : playerWithId(reply.userId);
    player.id = reply.userId;
    player.name = reply.name;
    player.diamond = reply.diamond;
    player.gold = reply.gold;
    player.portrait = reply.portraitUrl;
    player.age = reply.age;
    player.gender = reply.gender;
    if (!isMine)
        return EventMan::raise(kEventTypeShowElseInfo);

    // Only my own profile gets this far. Another player's address here would break the comparison
    // in rememberPassword.
    Game::getInstance().email = reply.email;
    // Reads m_player.id, so it has to follow the assignment of the id above.
    updateShopPlayer();
    restartLotteryCountdown(reply.nextLotteryTime);
    EventMan::raise(kEventTypeUserInfoChange);
}

void LogicMan::onPrtcUserName(const S2CUserName& reply) {
    m_player.name = reply.name;
    EventMan::raise(kEventTypeUserInfoChange);
}

void LogicMan::onPrtcUserPortrait(const S2CUserPortrait& reply) {
    m_player.portrait = reply.portraitUrl;
    EventMan::raise(kEventTypeUserInfoChange);
}

void LogicMan::onPrtcUserGender(const S2CUserGender& reply) {
    m_player.gender = reply.gender;
    EventMan::raise(kEventTypeUserInfoChange);
}

void LogicMan::onPrtcUserAge(const S2CUserAge& reply) {
    m_player.age = reply.age;
    EventMan::raise(kEventTypeUserInfoChange);
}

void LogicMan::onPrtcUserGold(const S2CUserGold& reply) {
    takeBalance(m_player.gold, reply.gold);
}

void LogicMan::onPrtcUserDiamond(const S2CUserDiamond& reply) {
    takeBalance(m_player.diamond, reply.diamond);
}

// Only the screen that shows the news takes a mark away.
void LogicMan::onPrtcUserNotice(const S2CUserNotice& reply) {
    m_player.hasNewGift |= reply.newGift;
    m_player.hasNewInvitation |= reply.newInvitation;
    EventMan::raise(kEventTypeUserInfoChange);
}

void LogicMan::onPrtcUserStats(const S2CUserStats& reply) {
    // A reply about a third user takes over the other player's record. The event does not say
    // whose figures have changed.
    Player::Stats& stats = playerWithId(reply.userId).stats;
    stats.gamesPlayed = reply.gamePlayed;
    stats.wins = reply.wins;
    stats.losses = reply.losses;
    stats.ties = reply.ties;
    stats.forfeits = reply.forfeits;
    stats.highestScore = reply.highestScore;
    stats.lowestScore = reply.lowestScore;
    stats.averageScore = reply.averageScore;
    EventMan::raise(kEventTypeProfileUpdate);
}

void LogicMan::onPrtcResetStats(const S2CResetStats&) {
    // The old figures stay in place until the new ones arrive.
    MsgMan::getInstance().getUserStats(m_player.id);
}

void LogicMan::onPrtcBindEmail(const S2CEMailBind& reply) {
    Game::getInstance().email = reply.email;
    rememberPassword(reply.password);
    EventMan::raise(kEventTypeBindEmailOK);
}

void LogicMan::onPrtcChangePwd(const S2CUpdatePwd& reply) {
    rememberPassword(reply.password);
    EventMan::raise(kEventTypeBindEmailOK);
}
