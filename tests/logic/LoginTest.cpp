/*
 * Checks how a login begins, fails, is repeated and ends, and what an account leaves in memory and
 * in its save. Tests named Login start before the launch and can damage files or script the server
 * first; those named Session start with a login behind them. The scripted server records requests
 * by type, and screens records scenes, dialogs and toasts, so a test can tell a retry from a new
 * attempt and a silent failure from a shown one. Several tests end with one more login, because a
 * failed attempt must not leave the logic believing that one is still running.
 */
#include "Classes/protocol/ErrorCode.h"
#include "Classes/protocol/LiveMessages.h"
#include "Classes/protocol/MatchMessages.h"
#include "Classes/protocol/RewardMessages.h"
#include "Classes/protocol/SocialMessages.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/platform/accounts/AccountMan.h"
#include "tests/support/LogicTest.h"

namespace test {
namespace {

using testing::ElementsAre;

using Login = LogicTest;
using Session = LoggedInTest;

const qel::Account& guest() {
    return qel::AccountMan::getInstance().getGuestAccount();
}

S2CError errorOf(ServerError code) {
    S2CError error;
    error.errorCode = static_cast<int>(code);
    return error;
}

TEST_F(Login, AFreshStartLoadsLogsInAsAGuestAndAsksForEverything) {
    launch();

    const std::vector<int> requests = server.received();
    // Guards the span below: taking the first four of a shorter list would be undefined.
    ASSERT_GT(requests.size(), 4u);
    EXPECT_THAT(std::span(requests).first(4), ElementsAre(2, 4, 6, 100000));
    // The loading steps have a fixed order, but the seven requests after the login may come in
    // any, so they are compared as a set.
    EXPECT_THAT(std::vector(requests.begin() + 4, requests.end()),
                testing::UnorderedElementsAre(C2SGamblingAndTournamentInfo::kType, C2SAnnouncement::kType,
                                              C2SCurrentTournament::kType, C2SFriendList::kType,
                                              C2SFriendInvitationList::kType, C2SFirstDouble::kType,
                                              C2SDeviceToken::kType));
    const Json::Value login = server.last(C2SUserLogin::kType);
    EXPECT_EQ(login["accountType"], 2);
    EXPECT_EQ(login["identity"], qel::ClientUtils::getUDID());
    // There is no token before the first login; the requests after it carry the one from the
    // reply.
    EXPECT_EQ(login["token"], "");
    EXPECT_EQ(server.last(C2SFriendList::kType)["token"], "token-of-ada");

    EXPECT_THAT(screens.scenes, ElementsAre("start", "hub"));
    EXPECT_EQ(screens.busy, "");
    EXPECT_TRUE(logic().isFirstInstall());
    EXPECT_EQ(player().name, "Ada");
    EXPECT_LE(std::abs(serverNow() - ScriptedServer::kTime), 2);
    EXPECT_EQ(Game::getInstance().helpUrl, server.http().url("/docs/help-en.html"));
}

TEST_F(Login, ASecondStartGoesOnFromItsSave) {
    inEarlierLaunch([this] {
        S2CAnnouncement news;
        news.announcementList.emplace_back().announcementId = 9;
        server.answer<C2SAnnouncement>(news);
        launch();
        logic().localCreateGame();
        logic().localRollDice({});
        // Going to the background writes the save that the second launch finds.
        app().onEnterBackground();
    });
    launch();

    EXPECT_FALSE(logic().isFirstInstall());
    EXPECT_EQ(server.countOf(C2SGamblingProgress::kType), 1);
    // With a usable save the client asks for progress instead of the full list. The announcement
    // number and the local match, with its one roll, come from the file.
    EXPECT_EQ(server.countOf(C2SGamblingAndTournamentInfo::kType), 0);
    EXPECT_EQ(server.last(C2SAnnouncement::kType)["lastAnnouncementId"], 9);
    ASSERT_EQ(player().getMyTurnMatches().size(), 1u);
    EXPECT_EQ(player().getMyTurnMatches().front()->roll.rollCount, 1);
}

TEST_F(Login, ADamagedSaveIsReplacedByAllOfTheServersData) {
    qel::CommonUtils::writeFile(qel::ClientUtils::getInternalDocumentDirectory() + "/saves/ada", "damaged");
    launch();
    EXPECT_EQ(server.countOf(C2SGamblingAndTournamentInfo::kType), 1);
    EXPECT_TRUE(logic().saveData());
}

TEST_F(Login, FourLostLoginsEndOnTheLoginScreensAndThreeDoNot) {
    // Seven losses cover both attempts. The launch uses four, one request and three repeats, and
    // ends on the login screen. The next attempt loses the remaining three and gets through with
    // its fourth, which makes eight in all.
    server.lose(C2SUserLogin::kType, 7);
    launch();
    EXPECT_EQ(server.countOf(C2SUserLogin::kType), 4);
    EXPECT_THAT(screens.scenes, ElementsAre("start", "login"));

    logic().login(guest());
    // Ignored while the first login is under way; a second attempt running beside it would raise
    // the count above eight.
    logic().login(guest());
    settle();
    EXPECT_EQ(server.countOf(C2SUserLogin::kType), 8);
    EXPECT_THAT(screens.scenes, ElementsAre("start", "login", "hub"));
}

TEST_F(Login, ALoginThatCannotBeSentDoesNotBlockTheNext) {
    server.answer<C2SGetServerList>(errorOf(ServerError::ServerException));
    launch();
    logic().login(guest());
    logic().login(guest());
    // Each call fails at once, without settle(), and shows the login screen again. A first login
    // still counted as running would swallow the second, and the last entry would be absent.
    EXPECT_THAT(screens.scenes, ElementsAre("start", "login", "login", "login"));
}

TEST_F(Session, ALostSignUpDoesNotBlockTheNextLogin) {
    logic().logout(true);
    server.lose(C2SSignUp::kType, 1);
    logic().signUp("ada@example.org", "abc", "Ada");
    settle();
    // Unlike a login, a lost sign-up is not repeated.
    EXPECT_EQ(server.countOf(C2SSignUp::kType), 1);
    // The password goes out as a digest, never as it was typed.
    EXPECT_EQ(server.last(C2SSignUp::kType)["password"], "90DAD17FCFF9DC007EECF3757E79146E");

    logic().login(guest());
    settle();
    EXPECT_TRUE(logic().isLogin());
}

TEST_F(Session, ALoginWithoutASavePathInsideTheDocumentsFailsAndWritesNothing) {
    const std::string outside = qel::ClientUtils::getInternalDocumentDirectory() + "/../outside";
    // The empty path names no file. The other two lead to the same folder beside the documents,
    // the last by first entering saves, so looking at how a path begins is not enough.
    for (const std::string path : {"", "../outside", "saves/../../outside"}) {
        S2CUserLogin reply = server.loginReply();
        reply.localDataSavePath = path;
        server.answer<C2SUserLogin>(reply);
        screens.scenes.clear();
        logic().login(guest());
        settle();

        EXPECT_THAT(screens.scenes, ElementsAre("login")) << path;
        EXPECT_FALSE(logic().isLogin());
        // The failed login must also take back the account type, or the next launch could take the
        // account for a valid one.
        EXPECT_EQ(qel::AccountMan::getInstance().type, qel::AccountType::None) << path;
        EXPECT_FALSE(std::filesystem::exists(outside));
    }
    server.answer<C2SUserLogin>(server.loginReply());
    logic().login(guest());
    settle();
    EXPECT_TRUE(logic().isLogin()) << "the next login is not held up";
}

TEST_F(Session, LoggingInToTheSameAccountKeepsItsDataAndTheScreen) {
    logic().localCreateGame();
    logic().login(guest());
    settle();
    EXPECT_NE(logic().getCurMatch(), nullptr);
    // No scene is added, so whoever logs in again stays where they were.
    EXPECT_THAT(screens.scenes, ElementsAre("start", "hub"));
}

TEST_F(Session, AFacebookLoginSwitchesTheAccountAndHandsOverItsProfile) {
    S2CUserLogin reply = server.loginReply();
    // A save path of its own keeps the new account's data apart from the one logged in before.
    reply.localDataSavePath = "saves/facebook";
    server.answer<C2SUserLogin>(reply);
    logic().loginFacebook();
    passTime(1s);

    EXPECT_EQ(server.countOf(C2SUserLogin::kType), 1);
    EXPECT_EQ(qel::AccountMan::getInstance().type, qel::AccountType::Facebook);
    EXPECT_EQ(server.last(C2SUpdateSocialInfo::kType)["identity"], qel::AccountMan::getInstance().identity);
}

TEST_F(Session, NothingOfAnAccountIsLeftAfterItsLogout) {
    S2CAnnouncement news;
    news.announcementList.resize(1);
    S2CTournamentPrize prizes;
    prizes.tournamentPrizeItemList.resize(1);
    receive(news);
    receive(prizes);
    receive(S2CEnterGlobalStanding());
    receive(S2CLiveGamblingResultPush());
    // A pushed challenge waits to be shown. It must vanish with the logout, which is checked after
    // the next login, when there would be time to show it.
    receive(S2CLiveFriendNoticePush());
    logic().getLiveMatch()->id = 5;
    logic().setChatOppId(8);
    S2CShareBonusTime share;
    share.nextTimeToBonusShare = ScriptedServer::kTime + 3600;
    receive(share);

    // A login on another device ends the session, so this one message has to clear everything set
    // up above.
    receive(errorOf(ServerError::LoginElsewhere));
    EXPECT_EQ(player().nextTimeToBonusShare, 0);
    EXPECT_EQ(screens.scenes.back(), "login");
    EXPECT_EQ(Game::getInstance().token, "");
    EXPECT_EQ(logic().getAnnouncement(), nullptr);
    EXPECT_EQ(logic().getTournamentAward(), nullptr);
    // Here -1 stands for no award, as a null pointer does for the announcement and the tournament
    // award.
    EXPECT_EQ(logic().getGlobalRankAward(), -1);
    EXPECT_EQ(logic().getCompletedLiveMatch(), nullptr);
    EXPECT_EQ(logic().getLiveMatch()->id, 0);
    EXPECT_EQ(logic().getChatOppId(), 0);
    // Long enough for the regular polls to come due; not one may be sent without a login.
    passTime(61s);
    EXPECT_THAT(server.received(), testing::IsEmpty());

    logic().login(guest());
    passTime(2s);
    EXPECT_FALSE(screens.challenge);
    // The logout clears the value in memory but not in the save, so it has to be written before it
    // is cleared.
    EXPECT_EQ(player().nextTimeToBonusShare, share.nextTimeToBonusShare) << "it comes back with the account's save";
}

TEST_F(Session, ErrorsAreShownAndThenActedOn) {
    Lines names;
    EventMan::getInstance().addEventListener(kEventTypeProtocolError, this,
                                             [&](const ErrorEvent& event) { names.push_back(event.name); });
    for (const auto code : {ServerError::LotteryTimeError, ServerError::VersionWarning, ServerError::VersionWarning,
                            ServerError::Version})
        receive(errorOf(code));
    passTime(5s);
    EXPECT_THAT(names, ElementsAre("LOTTERY_TIME_ERROR"));
    // The forced dialog leads although its error came last, and the two warnings together bring
    // one dialog. All four errors still show a toast, while the lottery error alone reaches the
    // listener.
    EXPECT_THAT(screens.dialogs, ElementsAre("forced update", "update"));
    EXPECT_EQ(screens.toasts.size(), 4u);

    listenTo({kEventTypeLoginFail});
    receive(errorOf(ServerError::Token));
    EXPECT_THAT(heard(), ElementsAre(kEventTypeLoginFail));
    // A token error is announced as a failed login but does not end the session.
    EXPECT_TRUE(logic().isLogin());
}

TEST_F(Session, PollsRunAtTheirIntervals) {
    logic().startGetGamblingData();
    passTime(25s);
    logic().stopGetGamblingData();
    passTime(40s);
    // The three requests belong to the 25 seconds between start and stop, and the 40 after them
    // add none. The other two polls run for the whole 65 seconds, whatever the hub starts or
    // stops.
    EXPECT_EQ(server.countOf(C2SGamblingProgress::kType), 3);
    EXPECT_EQ(server.countOf(C2SFriendList::kType), 2);
    EXPECT_EQ(server.countOf(C2SUserNotice::kType), 1);
}

} // namespace
} // namespace test
