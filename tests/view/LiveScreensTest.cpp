/*
 * Plays the live match screens from the choice of a bet through search or challenge to the board
 * and its result. Each test sets the server's answers first, brings a screen into a state with
 * search() or openBoard(), and then feeds it pushes through receive() or local events through
 * EventMan. Waits are passed with play(), mostly a little longer than the limit in question, and
 * the outcome is read from open dialogs and request counts.
 */
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/protocol/LiveMessages.h"
#include "Classes/view/base/UILoading.h"
#include "Classes/view/base/UIMessageBox.h"
#include "Classes/view/board/UIGameOver.h"
#include "Classes/view/live/LiveStake.h"
#include "Classes/view/live/UILiveChallenge.h"
#include "Classes/view/live/UILiveGameMatch.h"
#include "Classes/view/live/UILiveMatchOK.h"
#include "Classes/view/live/UILiveSelectBet.h"
#include "tests/support/ScreenTest.h"

namespace test {
namespace {

// The match data carries this id as a number and the pushes carry it as text, so the helpers
// convert it; both must name the same match.
constexpr int64_t kLiveMatchId = 41;
const Opponent kAnn{9, "Ann", ""};

TEST(LiveStake, SplitsABetExactly) {
    EXPECT_EQ(LiveStake::split(800, 0, 10), (LiveStake{720, 80}));
    // A tenth goes into the second part. Each part is cut to a whole number on its own: 94.5
    // becomes 94 and 10.5 becomes 10.
    EXPECT_EQ(LiveStake::split(105, 0, 10), (LiveStake{94, 10}));
    // An all-in bet takes its amount from the second argument, and here the parts add up to all of
    // it. The amount fits 32 bits, but ten times the amount would not.
    EXPECT_EQ(LiveStake::split(kAllInBet, 2'000'000'005, 10), (LiveStake{1'800'000'005, 200'000'000}));
}

class LiveScreens : public ScreenTest {
protected:
    static LiveGameMatch& match() { return *logic().getLiveMatch(); }
    static const GlobalConfigItem& config() { return ConfigMan::getInstance().getGlobalConfig(); }

    static S2CLiveGamblingData data(LiveStatus status) {
        S2CLiveGamblingData reply;
        reply.liveGamblingId = kLiveMatchId;
        reply.status = static_cast<int>(status);
        // Both sides start from the boxes of a fresh card, so a test that changes one box
        // afterwards presents exactly one move.
        reply.myData.boxes = ScoreCard().boxes;
        reply.opponentData.boxes = ScoreCard().boxes;
        return reply;
    }

    static void click(UIBase& screen, const std::string& path) {
        tap(screen.get("ImageView_Back/" + path));
        play(0.6f);
    }

    static void confirm(UIBase& screen) {
        auto* box = screen.findDialog<UIMessageBox>();
        // The assertion leaves only this helper. Without a box the test is marked as failed but
        // goes on, with nothing clicked.
        ASSERT_TRUE(box);
        click(*box, "Button_OK");
    }

    /// Bets 100 and is told to wait.
    RefPtr<UILiveMatchOK> search(const Opponent& rival = {}) {
        player().gold = 100;
        // Both kinds of search get an answer, because the rival decides which request the bet
        // sends. The gold is just enough for the bet of 100.
        server.answer<C2SLiveMatchMe>(S2CLiveMatchMe());
        server.answer<C2SLiveMatchFriend>(S2CLiveMatchFriend());
        const auto tables = open(UILiveSelectBet::create(rival));
        click(*tables, "Button_Bet100");
        return tables->findDialog<UILiveMatchOK>();
    }

    static void findOpponent(const std::string& portrait = {}) {
        S2CLiveMatchedPush push;
        push.liveGamblingId = std::to_string(kLiveMatchId);
        push.portraitUrl = portrait;
        receive(push);
    }

    static RefPtr<UILiveGameMatch> openBoard(LiveStatus status) {
        // The board is created without being given a match, so the data has to arrive first.
        receive(data(status));
        return open(UILiveGameMatch::create());
    }
};

TEST_F(LiveScreens, ABetIsSentOnlyWhenTheGoldCoversIt) {
    const struct {
        const char* button;
        int leastGold;
        int bet;
    } cases[] = {{"Button_Bet800", 800, 800}, {"Button_BetAll", config().betAllInMin, kAllInBet}};
    for (const auto& [button, leastGold, bet] : cases) {
        // Otherwise the bet accepted in the first case would still be counted when the second case
        // expects no request.
        server.forget();
        // One short of the limit must be refused and the limit itself accepted: 799 and 800 for
        // the first button. All-in sends kAllInBet, not the amount of gold.
        player().gold = leastGold - 1;
        const auto refusing = open(UILiveSelectBet::create());
        click(*refusing, button);
        EXPECT_TRUE(refusing->findDialog<UIMessageBox>()) << button;
        EXPECT_EQ(server.countOf(C2SLiveMatchMe::kType), 0) << button;

        player().gold = leastGold;
        click(*open(UILiveSelectBet::create()), button);
        EXPECT_EQ(server.last(C2SLiveMatchMe::kType)["bet"], bet);
    }
}

TEST_F(LiveScreens, ASearchInVainIsCancelledAtTheServer) {
    const auto dialog = search();
    play(static_cast<float>(config().liveWaitMaxTime) + 1);
    confirm(*dialog);
    play(1);
    EXPECT_EQ(server.countOf(C2SLiveMatchMeCancel::kType), 1);
    EXPECT_TRUE(running()->haveFocus());
}

TEST_F(LiveScreens, AMatchAnnouncedTwiceBehindTheTimeOutBoxIsEnteredOnce) {
    server.answer<C2SLiveGamblingData>(data(LiveStatus::MyTurn));
    const auto dialog = search();
    play(static_cast<float>(config().liveWaitMaxTime) + 1);
    // The match arrives while the time-out box is still open. Confirming that box cancels a search
    // in vain, but here it must send no cancel, and the second push must not ask for the data
    // again.
    findOpponent();
    confirm(*dialog);
    findOpponent();
    play(10);
    EXPECT_TRUE(running<UILiveGameMatch>());
    EXPECT_EQ(server.countOf(C2SLiveGamblingData::kType), 1);
    EXPECT_EQ(server.countOf(C2SLiveMatchMeCancel::kType), 0);
}

TEST_F(LiveScreens, AMatchWhoseDataNeverComesIsGivenUpAfterFiveRequests) {
    const auto dialog = search();
    findOpponent("http://" + server.host() + "/no-such-portrait.png");
    // No answer is set for the match data, so each of the five requests runs into its time-out.
    // The spare ten seconds would let a sixth show up in the count.
    play(5 * (UIBase::kRequestTimeout + 1) + 10);
    EXPECT_EQ(server.countOf(C2SLiveGamblingData::kType), 5);
    confirm(*dialog);
    play(1);
    EXPECT_TRUE(running()->haveFocus());
    EXPECT_EQ(server.countOf(C2SLiveMatchMeCancel::kType), 0);
}

TEST_F(LiveScreens, AnAnswerThatSettlesNothingLeavesAWayOut) {
    server.answer<C2SLiveMatchFriendCancel>(S2CLiveMatchFriendCancel());
    const auto dialog = search(kAnn);
    // This reply starts no match, so the Cancel button has to remain usable and give the focus
    // back to the screen below.
    EventMan::raise(LiveMatchFriendReply(ChallengeAnswer::Withdrawn, "", 0));
    click(*dialog, "Button_Cancel");
    EXPECT_TRUE(running()->haveFocus());
}

TEST_F(LiveScreens, AChallengeTakesAStartingMatchForItsOwnOnlyAfterAccept) {
    const auto tables = open(UILiveSelectBet::create());
    const auto challenge = UILiveChallenge::create(LiveMatchChallenge{kAnn, 4000});
    tables->showDialog(challenge);
    play(1);
    click(*challenge, "Button_Accept");
    receive(data(LiveStatus::MyTurn));
    EXPECT_TRUE(tables->findDialog<UILiveMatchOK>());
    EXPECT_FALSE(tables->isSwitching());
    play(4);
    // The stake is the challenge's 4000 less a tenth, 400.
    EXPECT_EQ(match().bet, 3600);

    // Bob's challenge is shown but not accepted. If it took the start event for its own, the
    // running match would get his name and his bet in place of Ann's 3600.
    running<UILiveGameMatch>()->showDialog(UILiveChallenge::create(LiveMatchChallenge{{10, "Bob", ""}, 100}));
    EventMan::raise(kEventTypeLiveMatchStartGame);
    EXPECT_EQ(match().opponent.name, "Ann");
    EXPECT_EQ(match().bet, 3600);
}

TEST_F(LiveScreens, APushedResultEndsTheWaitForGivingUp) {
    const auto board = openBoard(LiveStatus::MyTurn);
    click(*board, "ImageView_TopBack/Button_GiveUp");
    confirm(*board);
    // Giving up gets no answer in this test, so the indicator stays until the pushed result
    // arrives.
    ASSERT_TRUE(UILoading::isShowing());

    S2CLiveGamblingResultPush push;
    push.liveGamblingId = std::to_string(kLiveMatchId);
    push.result = static_cast<int>(LiveStatus::GaveUp);
    receive(push);
    play(1);
    EXPECT_TRUE(board->findDialog<UIGameLoss>());
}

TEST_F(LiveScreens, AMovePushedAfterTheOpponentsTimeRanOutOpensMyTurn) {
    const auto board = openBoard(LiveStatus::OpponentTurn);
    play(static_cast<float>(config().liveRollIntervalMaxTime) + 1);
    // The same count is expected again at the end, which shows that the board stops asking for
    // progress once my turn has opened.
    EXPECT_EQ(server.countOf(C2SLiveGamblingProgress::kType), 10);

    S2CLiveGamblingPartResultPush push;
    push.liveGamblingId = std::to_string(kLiveMatchId);
    push.gamblingStatus = static_cast<int>(LiveStatus::MyTurn);
    receive(push);
    play(4);
    click(*board, "ImageView_RollBack/Button_Roll");
    EXPECT_EQ(server.countOf(C2SLiveGamblingRoll::kType), 1);
    EXPECT_EQ(server.countOf(C2SLiveGamblingProgress::kType), 10);
}

TEST_F(LiveScreens, TheOpponentsMovePopsItsPointsTheBonusOf50Included) {
    const auto board = openBoard(LiveStatus::OpponentTurn);
    S2CLiveGamblingData moved = data(LiveStatus::MyTurn);
    // With the bonus of 50 included, 80 stands for 30 points from the dice. The board has to find
    // the move by comparing this data with what openBoard() delivered.
    moved.opponentData.boxes[indexOf(Box::Sixes)] = 80;
    receive(moved);
    play(1.5f);
    const ui::Widget& sixes =
        board->get("ImageView_Back/ScrollView_Center/ImageView_UpperCenter/ImageView_Upper6Other/Label_Text");
    EXPECT_TRUE(sixes.isVisible());
    EXPECT_EQ(sixes.getVisibleText(), "80");
}

TEST_F(LiveScreens, OnlyAnErrorOfTheTurnAsksForTheServersState) {
    // The board opens in my turn, so that the requests for progress made while waiting for the
    // opponent do not blur the count.
    openBoard(LiveStatus::MyTurn);
    EventMan::raise(ErrorEvent("LOTTERY_TIME_ERROR"));
    EventMan::raise(ErrorEvent("LIVE_GAMBLING_TURN_ERROR"));
    play(5);
    EXPECT_EQ(server.countOf(C2SLiveGamblingProgress::kType), 1);
}

TEST_F(LiveScreens, AMatchThatEndedBeforeTheBoardOpenedShowsItsResult) {
    // The final status is there before the board exists and no result push follows, so the board
    // must act on the status it finds when it opens.
    const auto board = openBoard(LiveStatus::OpponentGaveUp);
    play(1);
    EXPECT_TRUE(board->findDialog<UIGameWin>());
}

} // namespace
} // namespace test
