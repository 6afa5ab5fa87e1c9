#pragma once

#include "Classes/logic/rules/Box.h"
#include "Classes/logic/rules/Codes.h"
#include "Classes/logic/rules/Dice.h"
#include "engine/base/Renewable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct C2SProtocolBase;

namespace qel {
class Protocol;
class ProtocolLoader;
struct SocialInfo;
} // namespace qel

/// How the sender of a request hears of its end. Screens leave it empty and listen to the controller's events.
struct ReplyCallbacks {
    /// Gets each reply that has no processor; a server's error has one.
    std::function<void(const qel::Protocol&)> onSuccess{};
    /// A key for `MsgMan::removeAllCallbacksForListener`.
    const void* listener = nullptr;
    /// Runs when no reply arrived at all.
    std::function<void()> onFailure{};
    /// Runs last, however the request ended: after its replies, or after `onFailure`.
    std::function<void()> onEnd{};
};

/// The request API: every message to the game servers leaves through it, from the main thread.
///
/// An operation returns false, and calls nothing back, while no logic server is known. Nothing is ever sent again,
/// because requests carry no id and a second one could charge twice.
class MsgMan {
public:
    using Callbacks = const ReplyCallbacks&;

    static constexpr int kTimeoutSeconds = 15;

    static MsgMan& getInstance();

    /// Prepares the transport and the processors of the replies. It may be called again.
    void init(const std::string& gateServerUrl);
    void addLogicServerUrl(const std::string& url) { m_logicServerUrls.push_back(url); }
    bool hasLogicServer() const { return !m_logicServerUrls.empty(); }
    /// There must be one.
    const std::string& getRandomLogicServerUrl() const;

    static void fillBaseInfo(C2SProtocolBase& request);
    void sendRequestWithCallBack(const std::string& url, C2SProtocolBase& request, Callbacks callbacks, int timeout);
    void sendRequestToGateServerWithCallBack(C2SProtocolBase& request, Callbacks callbacks);
    bool sendRequestToLogicServerWithCallBack(C2SProtocolBase& request, Callbacks callbacks, int timeout);
    /// The replies to that listener's requests will reach neither a callback nor a processor.
    void removeAllCallbacksForListener(const void* listener);
    /// Whether the reply being handed on answers a request sent under another login than the present one, which may be
    /// another account's. A push, which answers no request, does not.
    [[nodiscard]] bool isAnsweringAnotherLogin() const;

    // --- Start-up and platform services
    void getServerList(Callbacks callbacks);
    bool checkVersion(Callbacks callbacks);
    bool getServerInfo(Callbacks callbacks);
    bool verifyPurchase(C2SProtocolBase& request, Callbacks callbacks = {});
    bool updateSocialInfo(const qel::SocialInfo& profile, Callbacks callbacks = {});

    // --- Account
    bool login(int accountType, const std::string& identity, const std::string& password, Callbacks callbacks = {});
    bool signUp(const std::string& email, const std::string& password, const std::string& name,
                Callbacks callbacks = {});
    bool bindEmail(const std::string& email, const std::string& password, Callbacks callbacks = {});
    bool changePass(const std::string& password, Callbacks callbacks = {});
    bool sendDeviceToken(const std::string& deviceToken, Callbacks callbacks = {});
    bool flushGameData(Callbacks callbacks = {});
    bool changeUserName(const std::string& name, Callbacks callbacks = {});
    bool uploadPortrait(const std::vector<signed char>& bytes, Callbacks callbacks = {});
    bool setUserGender(int gender, Callbacks callbacks = {});
    bool setUserAge(int age, Callbacks callbacks = {});
    bool getUserInfo(int64_t userId, Callbacks callbacks = {});
    bool getUserStats(int64_t userId, Callbacks callbacks = {});
    bool resetStats(Callbacks callbacks = {});
    bool getUserNotice(Callbacks callbacks = {});

    // --- Turn-based matches
    bool inviteOpponent(const std::string& opponentName, int bet, Callbacks callbacks = {});
    bool inviteOpponent2(int64_t opponentId, int bet, Callbacks callbacks = {});
    bool matchMe(int bet, Callbacks callbacks = {});
    bool replyInvite(int64_t gamblingId, bool answer, Callbacks callbacks = {});
    bool rollDice(int64_t gamblingId, const Holds& holds, Callbacks callbacks = {});
    bool sendGamblingResult(int64_t gamblingId, Box box, Callbacks callbacks = {});
    bool gamblingSurrender(int64_t gamblingId, Callbacks callbacks = {});
    bool getGamblingData(int64_t gamblingId, Callbacks callbacks = {});
    bool getGamblingProgress(int64_t gamblingId, Callbacks callbacks = {});
    bool getAllGamblingData(Callbacks callbacks = {});
    bool getAllGameData(Callbacks callbacks = {});

    // --- Live matches
    bool liveMatchMe(int bet, Callbacks callbacks = {});
    bool liveMatchMeProgress(Callbacks callbacks = {});
    bool liveMatchMeCancel(Callbacks callbacks = {});
    bool liveMatchFriend(int64_t friendId, int bet, Callbacks callbacks = {});
    bool liveMatchFriendAnswer(int64_t friendId, bool result, Callbacks callbacks = {});
    bool liveMatchFriendProgress(Callbacks callbacks = {});
    bool liveMatchFriendCancel(Callbacks callbacks = {});
    bool liveGamblingData(int64_t liveGamblingId, Callbacks callbacks = {});
    bool liveGamblingRoll(int64_t liveGamblingId, const Holds& holds, Callbacks callbacks = {});
    bool liveSendGamblingResult(int64_t liveGamblingId, Box box, Callbacks callbacks = {});
    bool liveGamblingProgress(int64_t liveGamblingId, int64_t timestamp, Callbacks callbacks = {});
    bool liveMatchSurrender(int64_t liveGamblingId, Callbacks callbacks = {});

    // --- Tournaments
    bool getCurrentTournament(Callbacks callbacks = {});
    bool enterTournament(int64_t tournamentId, Callbacks callbacks = {});
    bool getTournamentMatchData(int64_t serialNumber, Callbacks callbacks = {});
    bool tournamentRoll(int64_t serialNumber, const Holds& holds, Callbacks callbacks = {});
    bool sendTournamentResult(int64_t serialNumber, Box box, Callbacks callbacks = {});
    bool getTournamentHistory(int64_t lastTournamentId, Callbacks callbacks = {});
    bool getCurrentTournamentStandings(int index, Callbacks callbacks = {});
    bool getGlobalTournamentStandings(int index, Callbacks callbacks = {});

    // --- Friends, chat and gifts
    bool getFriendList(Callbacks callbacks = {});
    bool inviteFriend(const std::string& friendName, Callbacks callbacks = {});
    bool getInvitationList(Callbacks callbacks = {});
    bool replyFriendInvite(int64_t senderId, bool answer, Callbacks callbacks = {});
    bool sendGamblingChat(int64_t opponentId, const std::string& content, Callbacks callbacks = {});
    bool getGamblingChatData(int64_t opponentId, ChatPage page, int recordId, Callbacks callbacks = {});
    bool getAllGamblingChatData(int64_t opponentId, Callbacks callbacks = {});
    bool giveGift(int64_t giftId, int64_t opponentId, int64_t gamblingId, Callbacks callbacks = {});
    bool getReceivedGiftList(int64_t userId, int index, Callbacks callbacks = {});

    // --- Rewards and news
    bool lotteryRoll(Callbacks callbacks = {});
    bool receiveLuckCardLottery(int64_t serialNumber, Callbacks callbacks = {});
    bool buyLuckCardLottery(int64_t serialNumber, Callbacks callbacks = {});
    bool receiveReward(RewardType reward, Callbacks callbacks = {});
    bool getFirstDoubleList(Callbacks callbacks = {});
    bool getAnnouncement(int lastAnnouncementId, Callbacks callbacks = {});

private:
    friend engine::Renewable<MsgMan>;

    MsgMan() = default;

    bool send(auto&& request, Callbacks callbacks) {
        return sendRequestToLogicServerWithCallBack(request, callbacks, kTimeoutSeconds);
    }
    void onHttpProtocolError();

    std::string m_gateServerUrl;
    std::vector<std::string> m_logicServerUrls;
    /// The requests that are out and have a listener, each with that listener.
    std::map<std::shared_ptr<qel::ProtocolLoader>, const void*> m_listeners;
    /// The token of the request whose replies are being handed on.
    std::optional<std::string> m_answeredToken;
};
