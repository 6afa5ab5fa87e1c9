#pragma once

#include "Classes/logic/Screens.h"
#include "Classes/logic/controller/RollRecount.h"
#include "Classes/logic/model/LiveGameMatch.h"
#include "Classes/logic/model/Player.h"
#include "engine/base/Renewable.h"
#include "framework/platform/accounts/Account.h"

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct GamblingProgressItem;
struct LivePairing;
struct ReplyCallbacks;
struct TournamentDataItem;

/// The central controller: it logs in, polls, applies the server's replies to the model and then raises their events.
/// Its code lies in a file per topic. Main thread only.
class LogicMan {
public:
    /// A prize from a tournament that has ended.
    struct TournamentAward {
        int64_t tournamentId = 0;
        int rank = 0;
        int prize = 0;
    };

    /// A piece of news for the hub to show.
    struct Announcement {
        std::string title;
        std::string content;
    };

    using LiveMatchChallenge = ::LiveMatchChallenge;

    static LogicMan& getInstance();

    // --- What the screens read

    Player& getPlayer() { return m_player; }
    /// The other user whose profile, statistics or gifts were asked for last.
    Player& getOtherPlayer() { return m_otherPlayer; }
    bool isLogin() const { return m_isLogin; }
    /// Whether this is the first start on the device and the tutorial has yet to be offered.
    bool isFirstInstall() const { return m_firstInstall; }
    void clearFirstInstall() { m_firstInstall = false; }

    /// The match that the dice board works on; null when there is none, or the player no longer holds it.
    GameMatchPtr getCurMatch() const;
    void setCurMatch(const GameMatchPtr& match);
    /// The run being played, likewise.
    TournamentMatchPtr getCurTournamentMatch() const;
    /// Forgets the current match and the current run.
    void cancelCurMatch();
    /// The one live match, always the same record.
    const LiveGameMatchPtr& getLiveMatch() const { return m_liveMatch; }

    /// The partner whose lines the chat poll asks for; 0 for none.
    int64_t getChatOppId() const { return m_chatOppId; }
    void setChatOppId(int64_t userId) { m_chatOppId = userId; }

    /// The sector of the last spin.
    int getLotteryId() const { return m_lotteryId; }
    int getLotteryCycle() const { return m_lotteryCycle; }
    /// The seconds until the next free spin, and until the tournament ends. Both count down to 0.
    int getLotteryLeftTime() const { return m_lotteryLeftTime; }
    int getTournamentLeftTime() const { return m_tournamentLeftTime; }

    // --- News that waits to be shown. Each `get` gives the oldest, or null, until its `on…Processed` drops that.

    GameMatchPtr getCompletedMatch();
    void onCompletedMatchProcessed();
    LiveGameMatchPtr getCompletedLiveMatch() const;
    void onCompletedLiveMatchProcessed();
    const TournamentAward* getTournamentAward() const;
    void onTournamentAwardProcessed();
    /// A rank reached in the global standings, or -1.
    int getGlobalRankAward() const;
    void onGlobalRankAwardProcessed();
    const Announcement* getAnnouncement() const;
    void onAnnouncementProcessed();

    // --- The app's life

    /// Ends the process when the channel configuration cannot be used.
    void startGame();
    void debugStartGame() { startGame(); }
    void onFinishLoading() { quickLogin(); }
    void applicationDidBecomeActive();
    void applicationEnterForeground();
    void applicationEnterBackground();
    /// Besides its timer, every roll and change of turn saves: the server tells those only once, so a save without them
    /// would show old dice, or offer a roll as free that costs diamonds.
    bool saveData();
    /// Opens the app's page in the store.
    void updateGameVersion();
    UIBase* getRootPanel() const { return Screens::getInstance().getRootPanel(); }

    // --- Accounts. Passwords are given in the clear, and leave as digests.

    /// Logs in with the last account, or else as the device's guest.
    void quickLogin();
    /// Does nothing while another login is under way.
    void login(const qel::Account& account);
    void loginFacebook();
    void signUp(const std::string& email, const std::string& password, const std::string& nickname);
    void bindEmail(const std::string& email, const std::string& password);
    void changePass(const std::string& password);
    void logout(bool showLogin);
    static void showLoginPanel() { Screens::getInstance().showLogin(); }

    // --- Polls. Each asks at once, and then at its interval.

    void startGetGamblingData();
    void stopGetGamblingData();
    void startGetChatData();
    void stopGetChatData();
    void startGetUserNotice();
    void stopGetUserNotice();

    // --- Rolls of turn-based matches and tournament runs

    /// Asks the server to roll the dice of that match that are not held. False, and nothing is sent, while the rolls
    /// of the turn are being counted again, because the answer to an earlier roll never arrived.
    [[nodiscard]] bool rollDice(int64_t matchId, const Holds& held);
    /// The same for a tournament run.
    [[nodiscard]] bool tournamentRoll(int64_t serialNumber, const Holds& held);

    // --- Received gifts

    /// Asks for the gifts of a user from that index on, which the reply adds to those held. While a page of that user's
    /// is unanswered no second one is asked for. True when one is on its way.
    bool requestGiftPage(int64_t userId, int index);
    /// Empties the player's gifts, and drops the page on its way, whose gifts would follow none that are held.
    void clearGifts(Player& player);
    /// Starts a visit to the gifts of a user: empties those held of that user, and asks for the first page. A visit may
    /// have ended without Close, as when a live match took its place, and left its gifts held.
    void requestFirstGiftPage(int64_t userId);
    /// Asks for all that the screens about a user show: the profile, the statistics and the first gifts.
    void requestProfile(int64_t userId);

    // --- Two players on this device. The events are those of a match on the server.

    void localCreateGame();
    void localRollDice(const Holds& held);
    void localPlayDice(Box box);
    void localGiveUp();

    // --- Shop, ads and rating

    /// Records that the player was short of gold, or else of diamonds.
    void outOfCoinOrDiamond(bool coin);
    /// Opens the shop if exactly one payment channel is active and has something to sell.
    void chooseAndOpenShop(UIBase& from, ShopTab tab, engine::Transition transition);
    void onBoughtProduct(const std::string& productId);
    void onGetBoughtProductList(const std::vector<std::string>& productIds);
    void onRateConnectMarketFailed();
    void onRateDidAttemptToRateApp();
    void onRateDidDeclineToRateApp();
    void onRateDidRequestReminderToRateApp();

    // --- Replies and pushes, which the processors hand in

    void onPrtcUserLogin(const struct S2CUserLogin& reply);
    void onPrtcError(const struct S2CError& reply);

    void onPrtcUserInfo(const struct S2CUserInfo& reply);
    void onPrtcUserName(const struct S2CUserName& reply);
    void onPrtcUserPortrait(const struct S2CUserPortrait& reply);
    void onPrtcUserGender(const struct S2CUserGender& reply);
    void onPrtcUserAge(const struct S2CUserAge& reply);
    void onPrtcUserGold(const struct S2CUserGold& reply);
    void onPrtcUserDiamond(const struct S2CUserDiamond& reply);
    void onPrtcUserNotice(const struct S2CUserNotice& reply);
    void onPrtcUserStats(const struct S2CUserStats& reply);
    void onPrtcResetStats(const struct S2CResetStats& reply);
    void onPrtcBindEmail(const struct S2CEMailBind& reply);
    void onPrtcChangePwd(const struct S2CUpdatePwd& reply);

    void onPrtcGamblingProgress(const struct S2CGamblingProgress& reply);
    /// One match's entry, taken as a list of one that leaves the other matches alone.
    void onPrtcGamblingSpecificProgress(const struct S2CGamblingSpecificProgress& reply);
    void onPrtcGamblingAndTournamentInfo(const struct S2CGamblingAndTournamentInfo& reply);
    void onPrtcGamblingData(const struct S2CGamblingData& reply);
    void onPrtcGamblingRoll(const struct S2CGamblingRoll& reply);
    void onPrtcGamblingSurrender(const struct S2CGamblingSurrender& reply);
    void onPrtcMatchMe(const struct S2CMatchMe& reply);
    void onPrtcInviteOpponentMsg(const struct S2CInviteOpponentMsg& reply);
    void onPrtcGamblingPlayPush(const struct S2CGamblingPlayPush& push);
    void onPrtcGamblingNewChatMark(const struct S2CGamblingNewChatMark& reply);
    void onPrtcGamblingNewGiftMark(const struct S2CGamblingNewGiftMark& reply);
    void onPrtcFlushMainData(const struct S2CFlushMainData& reply);

    void onPrtcLiveMatchMe(const struct S2CLiveMatchMe& reply);
    void onPrtcLiveMatchMeCancel(const struct S2CLiveMatchMeCancel& reply);
    void onPrtcLiveMatchFriend(const struct S2CLiveMatchFriend& reply);
    void onPrtcLiveMatchFriendAnswer(const struct S2CLiveMatchFriendAnswer& reply);
    void onPrtcLiveMatchFriendCancel(const struct S2CLiveMatchFriendCancel& reply);
    void onPrtcLiveGamblingData(const struct S2CLiveGamblingData& reply);
    void onPrtcLiveGamblingRoll(const struct S2CLiveGamblingRoll& reply);
    void onPrtcLiveMatchedPush(const struct S2CLiveMatchedPush& push);
    void onPrtcLiveFriendNoticePush(const struct S2CLiveFriendNoticePush& push);
    void onPrtcLiveFriendAnswerPush(const struct S2CLiveFriendAnswerPush& push);
    void onPrtcLiveGamblingPartResultPush(const struct S2CLiveGamblingPartResultPush& push);
    void onPrtcLiveGamblingResultPush(const struct S2CLiveGamblingResultPush& push);

    void onPrtcCurrentTournament(const struct S2CCurrentTournament& reply);
    void onPrtcCurrentTournamentStandings(const struct S2CCurrentTournamentStandings& reply);
    void onPrtcGlobalTournamentStandings(const struct S2CGlobalTournamentStandings& reply);
    void onPrtcTournamentData(const struct S2CTournamentData& reply);
    void onPrtcTournamentRoll(const struct S2CTournamentRoll& reply);
    void onPrtcTournamentPartResult(const struct S2CTournamentPartResult& reply);
    void onPrtcTournamentRecord(const struct S2CTournamentRecord& reply);
    void onPrtcTournamentExpire(const struct S2CTournamentExpire& reply);
    void onPrtcCurrentTournamentList(const struct S2CCurrentTournamentList& reply);
    void onPrtcTournamentPrize(const struct S2CTournamentPrize& reply);
    void onPrtcEnterGlobalStanding(const struct S2CEnterGlobalStanding& reply);

    void onPrtcFriendList(const struct S2CFriendList& reply);
    void onPrtcFriendInvitationList(const struct S2CFriendInvitationList& reply);
    void onPrtcFriendInvitationAnswer(const struct S2CFriendInvitationAnswer& reply);
    void onPrtcGamblingChat(const struct S2CGamblingChat& reply);
    void onPrtcGamblingChatRecord(const struct S2CGamblingChatRecord& reply);
    void onPrtcGiftGive(const struct S2CGiftGive& reply);
    void onPrtcGiftReceivedList(const struct S2CGiftReceivedList& reply);

    void onPrtcAnnouncement(const struct S2CAnnouncement& reply);
    void onPrtcLottery(const struct S2CLottery& reply);
    void onPrtcLuckCardLottery(const struct S2CLuckCardLottery& reply);
    void onPrtcNextBonusShareTime(const struct S2CShareBonusTime& reply);

private:
    friend engine::Renewable<LogicMan>;

    LogicMan();

    void flushGameData();
    void scheduleLocalNotifcation();

    void doLogin();
    void switchAccount(const qel::Account& account, const std::string& token);
    void registerForPushes();
    void forgetAccountState();
    void startAdPolicy(bool reachedAdLevel);
    /// Tells the shop whose purchases to send for verification.
    void updateShopPlayer();
    void promptNewVersion();

    /// Starts or stops what runs for as long as somebody is logged in.
    void scheduleFuncs(bool on);
    void update();
    void periodSaveData();
    void periodGetGamblingData();
    void periodGetChatData();
    void periodGetUserNotice();
    void periodGetFriendDatas();

    /// My player if that is my id, else the other player, which starts empty when it is another user than before.
    Player& playerWithId(int64_t userId);
    void restartLotteryCountdown(int seconds);

    /// Has the rolls of the turns in progress counted again, unless nobody is logged in.
    void recountRolls();
    [[nodiscard]] bool mayRoll();
    void takeRecountList(const struct S2CGamblingAndTournamentInfo& reply);
    /// Replaces what the list tells of the matches and keeps the records, since screens hold them.
    void takeListedMatches(const std::vector<GamblingProgressItem>& entries);
    void takeListedRuns(const std::vector<TournamentDataItem>& items);
    /// The match or run on the board, whose rolls the server counts.
    [[nodiscard]] std::optional<RollRecount::Target> shownRollTarget() const;
    void takeProgress(const std::vector<GamblingProgressItem>& entries);
    /// Asks once for the entry of each match that I hold as running and the poll has left out.
    void askAfterUnlisted(const std::vector<GamblingProgressItem>& entries);
    void takeLivePairing(const LivePairing& pairing);
    void processLiveChallenge();

    bool m_firstInstall = false;
    qel::Account m_loginAccount; ///< That of the login under way; it has no type while none is.
    bool m_isLogin = false;
    int m_loginTimes = 0;
    bool m_newVersionPrompting = false;

    Player& m_player;
    Player m_otherPlayer;
    /// Whose page of gifts is on its way; its address is also the listener of that request.
    std::optional<int64_t> m_awaitedGiftsOwner;
    int64_t m_chatOppId = 0;

    // Matches and runs are known by id, because the player's record may let them go at any time.
    std::optional<int64_t> m_curMatch;
    std::optional<int64_t> m_curTournamentMatch;
    const LiveGameMatchPtr m_liveMatch = std::make_shared<LiveGameMatch>();

    std::deque<int64_t> m_completedMatches;
    std::set<int64_t> m_askedUnlisted; ///< The matches whose entry has been asked for since the poll left them out.
    std::deque<LiveGameMatchPtr> m_completedLiveMatches;
    std::deque<TournamentAward> m_tournamentAwards;
    std::deque<int> m_globalRankAwards;
    std::deque<Announcement> m_announcements;
    std::deque<LiveMatchChallenge> m_liveChallenges;

    int m_lotteryId = 0;
    int m_lotteryCycle = 0;
    int m_lotteryLeftTime = 0;
    int m_tournamentLeftTime = 0;

    RollRecount m_rollRecount;
};
