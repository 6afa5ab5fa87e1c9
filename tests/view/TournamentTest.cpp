/*
 * Takes tournament screens from entry through rolls and moves to the result, and to the history of
 * past runs. The tests put a nearly finished run into the player's data, open the board and script
 * the server's answers, including lost and refused ones. Much of it concerns recovery: the board
 * has to find its way back to the server's view of the run without sending a request twice or
 * taking news of another run for its own. Outcomes are read from labels, the current match and
 * request counts.
 */
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/protocol/ErrorCode.h"
#include "Classes/protocol/MatchMessages.h"
#include "Classes/protocol/TournamentMessages.h"
#include "Classes/view/base/UILoading.h"
#include "Classes/view/base/UIMessageBox.h"
#include "Classes/view/board/UISurprizeBase.h"
#include "Classes/view/tournament/UITournamentHistory.h"
#include "Classes/view/tournament/UITournamentLottery.h"
#include "Classes/view/tournament/UITournamentMatch.h"
#include "Classes/view/tournament/UITournamentResult.h"
#include "Classes/view/tournament/UITournaments.h"
#include "tests/support/ScreenTest.h"

namespace test {
namespace {

using test::kPlay;
using test::kRoll;
using testing::Contains;
using testing::HasSubstr;

// The serial number of the run on the board. Messages with another number must leave it alone.
constexpr int64_t kRun = 5;
constexpr auto kEnter = "ScrollView_Main/ImageView_Rank/Button_EnterNow";
constexpr auto kSoloChance = "ScrollView_Center/ImageView_Lower7Me";

class TournamentScreens : public ScreenTest {
protected:
    static Tournament& tournament() { return player().tournament; }
    static ui::Widget& widget(const std::string& path) { return running()->get("ImageView_Back/" + path); }
    // Hides the base fixture's tap, which therefore has to be called by its full name.
    static void tap(const std::string& path) {
        ScreenTest::tap(widget(path));
        play(0.5f);
    }

    static void confirm() {
        ScreenTest::tap(running()->findDialog<UIMessageBox>()->get("ImageView_Back/Button_OK"));
        play(1);
    }

    /// A run in which every box holds 1 point, but Chance is still open.
    static S2CTournamentData almostFullRun() {
        S2CTournamentData run;
        run.serialNumber = kRun;
        run.circleScore = 64;
        run.championScore = 100;
        run.boxes.fill(1);
        run.boxes.back() = ScoreCard::kEmpty;
        return run;
    }

    void openBoardAndRoll() {
        // The run must be known before the board opens on it, and the answer must be scripted
        // before the roll is tapped.
        receive(almostFullRun());
        open(UITournamentMatch::create());
        S2CTournamentRoll roll;
        roll.serialNumber = kRun;
        roll.dice = {2, 3, 4, 5, 6};
        server.answer<C2STournamentRoll>(roll);
        tap(kRoll);
        play(1);
    }
};

TEST_F(TournamentScreens, AnEntryIsReportedAsWhatItWasWhenItWasSent) {
    S2CCurrentTournament counted;
    // The reply already counts this entry as played. The report must still call it free, as it was
    // when the request went out.
    counted.myPlayedCount = 1;
    counted.entryFee = 5;
    server.answer<C2SEnterTournament>(counted, almostFullRun());
    const auto expectEntry = [](const char* kind) {
        EXPECT_NE(running<UITournamentMatch>(), nullptr);
        EXPECT_THAT(sandbox::journal(), Contains(HasSubstr(kind)));
        // Drops the run just entered, so that the next entry starts without one.
        logic().cancelCurMatch();
    };

    open(UITournaments::create());
    tap(kEnter);
    expectEntry("Enter freely");

    open(UITournaments::create());
    // One diamond short of the fee. Below, exactly 5 are enough.
    player().diamond = 4;
    tap(kEnter);
    EXPECT_EQ(messageShown(), localize("msgbox.lackdiamond2", 5));

    open(UITournaments::create());
    player().diamond = 5;
    tap(kEnter);
    // Still the free entry alone: a paid one is not sent until the player confirms.
    EXPECT_EQ(server.countOf(C2SEnterTournament::kType), 1);
    confirm();
    expectEntry("Enter with diamonds");
}

TEST_F(TournamentScreens, WithoutPrizeBandsNoPrizeIsPromised) {
    // An empty configuration replaces the loaded one, so neither screen finds a prize band to
    // show.
    ConfigMan::getInstance().onPrtcConfigData(S2CGameConfig());
    open(UITournaments::create());
    EXPECT_FALSE(widget("ScrollView_Main/ImageView_Rank/ImageView_Rank1").isVisible());
    open(UITournamentResult::create());
    EXPECT_EQ(widget("ImageView_Main/ImageView_First/Label_FirstBonus").getVisibleText(), "");
}

TEST_F(TournamentScreens, ALastMoveWhoseReplyWasLostStillLeadsToItsOwnResultAndRewards) {
    // Two rewards are prepared before the run ends, a card draw for this match and a place in the
    // global standing.
    LuckCardDraw draw;
    draw.matchId = kRun;
    player().addLuckCard(draw);
    S2CEnterGlobalStanding standing;
    standing.rank = 3;
    receive(standing);
    openBoardAndRoll();
    tap(kSoloChance);
    tap(kPlay);
    // Takes away the indicator while the move still waits for its reply. The tap on roll must then
    // send nothing, as the move is not settled.
    UIBase::stopIndicator();
    tap(kRoll);
    EXPECT_EQ(server.countOf(C2STournamentRoll::kType), 1);

    S2CError repeat;
    repeat.errorCode = static_cast<int>(ServerError::TournamentPlayRepeat);
    // The refusal says that the move was made before. The repeated play therefore has to finish
    // the run instead of reporting an error.
    server.answer<C2STournamentPartResult>(repeat);
    tap(kPlay);
    play(6);
    auto* result = running<UITournamentResult>();
    ASSERT_NE(result, nullptr);
    // Twelve boxes of 1 point and 2 + 3 + 4 + 5 + 6 = 20 for Chance make 32.
    EXPECT_EQ(widget("ImageView_Main/ImageView_Score/Label_CurScore").getVisibleText(), "32");
    EXPECT_TRUE(tournament().getTournamentMatches().empty());

    // The rewards come one after the other: the card draw waits until the dialog about the global
    // rank has been hidden.
    EXPECT_FALSE(UITournamentLottery::isShowing());
    result->hideDialog(result->findDialog<UISurprizeEnterGlobalRank>());
    play(1.5f);
    EXPECT_TRUE(UITournamentLottery::isShowing());
}

TEST_F(TournamentScreens, TheEndOfAnotherMatchDoesNotEndTheRun) {
    S2CTournamentData run = almostFullRun();
    run.boxes.front() = ScoreCard::kEmpty;
    receive(run);
    open(UITournamentMatch::create());
    // The event carries a newly made match that is not the one on the board.
    EventMan::raise(GameOverEvent(std::make_shared<GameMatch>()));

    S2CTournamentPartResult move;
    move.serialNumber = kRun;
    move.diceScore = 5;
    receive(move);
    play(4);
    ASSERT_NE(running<UITournamentMatch>(), nullptr);
    EXPECT_TRUE(widget(kRoll).isEnabled());
    // Eleven boxes of 1 point and the move's 5 make 16, a quarter of the circle score of 64. The
    // bar shows 61 * 16 / 64 = 15.25 percent.
    EXPECT_FLOAT_EQ(widget("ImageView_Top").get<ui::LoadingBar>("ImageView_RankBack/LoadingBar_Rank").getPercent(),
                    61.0f * 16 / 64);
}

TEST_F(TournamentScreens, ARollWhoseReplyWasLostLeavesTheBoardOnItsRunWithTheRollsThatTheServerTellsAgain) {
    openBoardAndRoll();
    S2CGamblingAndTournamentInfo everything;
    everything.currentTournamentList.emplace_back().serialNumber = kRun;
    S2CTournamentRoll retold;
    retold.serialNumber = kRun;
    retold.dice = {2, 3, 4, 5, 6};
    // The first roll is told again unchanged and a second follows, the one whose reply got lost.
    S2CTournamentRoll last = retold;
    last.dice = {1, 1, 1, 2, 2};
    server.answer<C2SGamblingAndTournamentInfo>(everything);
    server.answer<C2STournamentData>(almostFullRun(), retold, last);
    server.lose(C2STournamentRoll::kType, 1);
    tap(kRoll);
    play(2);

    ASSERT_NE(running<UITournamentMatch>(), nullptr);
    EXPECT_EQ(messageShown(), "");
    EXPECT_FALSE(UILoading::isShowing());
    // Two rolls, not three: the one that the board already knew must not be counted twice.
    EXPECT_EQ(logic().getCurTournamentMatch()->roll.rollCount, 2);
    // Chance now counts the latest dice: 1 + 1 + 1 + 2 + 2 = 7.
    EXPECT_EQ(widget(kSoloChance + std::string("/Label_Text")).getVisibleText(), "7");
    EXPECT_EQ(widget(kRoll + std::string("/Label_Text")).getVisibleText(), "Free Roll");
    EXPECT_EQ(widget(kRoll + std::string("/Label_Count")).getVisibleText(), "1");
}

TEST_F(TournamentScreens, ARunThatClosesWhileItsRollsAreCountedAgainHoldsUpNoLaterRoll) {
    openBoardAndRoll();
    S2CGamblingAndTournamentInfo everything;
    everything.currentTournamentList.emplace_back().serialNumber = kRun;
    S2CTournamentExpire expiry;
    expiry.serialNumber = kRun;
    server.answer<C2SGamblingAndTournamentInfo>(everything);
    // The run's data is answered with its expiry, so the recount ends without the rolls it was
    // waiting for.
    server.answer<C2STournamentData>(expiry);
    server.lose(C2STournamentRoll::kType, 1);
    tap(kRoll);
    play(2);
    ASSERT_EQ(messageShown(), localize("cubehall.expired"));
    confirm();

    // A roll for another run has to be accepted afterwards. The unchanged request count shows that
    // it starts no new recount.
    EXPECT_TRUE(logic().tournamentRoll(kRun + 1, {}));
    EXPECT_EQ(server.countOf(C2SGamblingAndTournamentInfo::kType), 1);
}

TEST_F(TournamentScreens, TheBoardLeavesARunThatHasExpiredOrBeenReplaced) {
    S2CTournamentExpire expiry;
    S2CGamblingAndTournamentInfo freshList;
    freshList.currentTournamentList.emplace_back().serialNumber = kRun;
    // The list holds pointers, so the serial numbers set on expiry inside the loop are also what
    // *news delivers.
    for (const qel::Protocol* news : std::initializer_list<const qel::Protocol*>{&expiry, &freshList}) {
        openBoardAndRoll();
        // The expiry of another run comes first and must not disturb the board.
        expiry.serialNumber = kRun + 1;
        receive(expiry);
        EXPECT_EQ(messageShown(), "");

        expiry.serialNumber = kRun;
        receive(*news);
        play(0.5f);
        ASSERT_EQ(messageShown(), localize("cubehall.expired"));
        confirm();
        EXPECT_EQ(running()->getPanelID(), PanelId::Hub);
        EXPECT_EQ(logic().getCurTournamentMatch(), nullptr);
    }
}

TEST_F(TournamentScreens, TheHistoryAsksForOnePageAtATime) {
    tournament().tournamentId = 20261229;
    open(UITournamentHistory::create());
    // The first page is asked for with the current tournament's id as its starting point.
    EXPECT_EQ(server.last(C2STournamentRecord::kType)["lastTournamentId"].asInt64(), 20261229);
    const auto pullAtTheEnd = [] {
        constexpr int kSteps = 10;
        const Vec2 from{320, 100};
        const Vec2 to{320, 600};
        auto& input = engine::InputDispatcher::getInstance();
        input.touchBegan(from);
        for (int step = 1; step <= kSteps; ++step) {
            // The finger moves up in ten steps of 50 with time played in between, so the list sees
            // a drag and not a jump.
            input.touchMoved(from + (to - from) * (static_cast<float>(step) / kSteps));
            play(0.05f);
        }
        input.touchEnded(to);
        play(1);
    };
    // Whatever takes the busy indicator away early does not end the wait for the page.
    UIBase::stopIndicator();
    pullAtTheEnd();
    pullAtTheEnd();
    EXPECT_EQ(server.countOf(C2STournamentRecord::kType), 1) << "the first page is still on its way";

    // Once the time allowed for a reply has run out, the next pull may send a request again.
    play(MsgMan::kTimeoutSeconds);
    pullAtTheEnd();
    EXPECT_EQ(server.countOf(C2STournamentRecord::kType), 2) << "a page that never came is asked for again";

    UIBase::stopIndicator();
    S2CError refusal;
    refusal.errorCode = static_cast<int>(ServerError::TournamentPlayRepeat);
    // The refusal answers the second request and ends the wait for it, so the next pull does not
    // need the timeout.
    receive(refusal);
    pullAtTheEnd();
    EXPECT_EQ(server.countOf(C2STournamentRecord::kType), 3) << "nor is a page that the server refused";
}

} // namespace
} // namespace test
