/*
 * Plays whole turns on the real match screen and checks what its widgets show, what reaches the
 * scripted server and which screen runs afterwards. The fixture makes one match current, and each
 * test adjusts that match before or after it opens the board. Replies come in two ways: as the
 * server's answer to a tap, or handed straight to the logic by receive() at a moment that the test
 * picks. Animations move only while play() steps frames, so its seconds decide whether dice have
 * landed or a dialog has gone.
 */
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/protocol/ErrorCode.h"
#include "Classes/protocol/MatchMessages.h"
#include "Classes/view/base/UILoading.h"
#include "Classes/view/base/UIMessageBox.h"
#include "Classes/view/board/UIGameMatch.h"
#include "Classes/view/board/UIGameOver.h"
#include "Classes/view/board/UISurprizeBase.h"
#include "Classes/view/board/UISurprizeBonus50.h"
#include "tests/support/ScreenTest.h"

namespace test {
namespace {

using test::kPlay;
using test::kRoll;
constexpr int64_t kMatchId = 41;
constexpr Dice kFullHouse{2, 2, 5, 5, 5};
constexpr Dice kFiveSixes{6, 6, 6, 6, 6};

constexpr auto kFives = "ScrollView_Center/ImageView_UpperCenter/ImageView_Upper5Me";
constexpr auto kSixes = "ScrollView_Center/ImageView_UpperCenter/ImageView_Upper6Me";
constexpr auto kChance = "ScrollView_Center/ImageView_LowerCenter/ImageView_Lower7Me";
constexpr auto kLowerTotal = "ScrollView_Center/ImageView_LowerTail/Label_LowerTotalMe";

class Board : public ScreenTest {
protected:
    void SetUp() override {
        // The base sets up first, since the match joins the player's list and then becomes the
        // logic's current one.
        ScreenTest::SetUp();
        GameMatch record = GameMatch::againstSecondPlayer(kMatchId);
        record.bet = 100;
        match = player().addGameMatch(record);
        logic().setCurMatch(match);
    }

    // Not part of SetUp, so that a test can change dice, scores or diamonds before the board first
    // reads them.
    void openBoard() { board = open(UIGameMatch::create()); }
    ui::Widget& widget(const std::string& path) { return board->get("ImageView_Back/" + path); }
    std::string text(const std::string& path) { return widget(path).getVisibleText(); }
    std::string textIn(const std::string& path) { return text(path + "/Label_Text"); }
    bool hasBadge(const std::string& path) { return widget(path).findByPath("ImageView_Bonus50") != nullptr; }
    // This overload hides the base's tap for widgets, hence the qualified calls to
    // ScreenTest::tap.
    void tap(const std::string& path) { ScreenTest::tap(widget(path)); }
    void tapDie(int number) { tap("ImageView_RollBack/ImageView_DiceBack" + std::to_string(number)); }
    static bool isInHub() { return running()->getPanelID() == PanelId::Hub; }

    static S2CGamblingRoll rollOf(const Dice& dice) {
        S2CGamblingRoll reply;
        reply.gamblingId = kMatchId;
        reply.dice = dice;
        return reply;
    }

    void roll(const Dice& dice) {
        // The answer has to be in place before the tap, whose request fetches it while the frames
        // play. The 1.5 seconds let the dice land; after half a second they still roll.
        server.answer<C2SGamblingRoll>(rollOf(dice));
        tap(kRoll);
        play(1.5f);
    }

    // Gives the logic an error as if a request had just failed, without any request to the server.
    static void fail(ServerError error) {
        S2CError reply;
        reply.errorCode = static_cast<int>(error);
        receive(reply);
    }

    GameMatchPtr match;
    // The reference keeps the widgets alive after another screen has replaced the board.
    RefPtr<UIGameMatch> board;
};

TEST_F(Board, DiceAndBoxesAnswerOnlyOnceARollHasLanded) {
    openBoard();
    // Tells whether the first die is held and whether a move can be played, after a tap on each.
    const auto tapDieAndBox = [&] {
        tapDie(1);
        tap(kFives);
        return std::pair(match->roll.held[0], widget(kPlay).isEnabled());
    };
    EXPECT_EQ(tapDieAndBox(), std::pair(false, false));
    // The dice are known from here on, but half a second later they still roll and taps must
    // change nothing.
    receive(rollOf(kFullHouse));
    play(0.5f);
    EXPECT_EQ(tapDieAndBox(), std::pair(false, false));
    EXPECT_EQ(textIn(kFives), " ");

    play(1);
    // Chance is worth 2 + 2 + 5 + 5 + 5 = 19. Sixes are worth nothing, which stays blank until the
    // box is tapped and then reads 0.
    EXPECT_EQ(textIn(kChance), "19");
    EXPECT_EQ(textIn(kSixes), " ");
    EXPECT_EQ(tapDieAndBox(), std::pair(true, true));
    tap(kSixes);
    EXPECT_EQ(textIn(kSixes), "0");
    EXPECT_EQ(textIn(kFives), "15");
}

TEST_F(Board, RollsAreFreeThenBoughtThenOver) {
    player().diamond = 100;
    openBoard();
    Lines captions;
    // Ends when the button goes dead, after six rolls: the free ones count down from 3, and the
    // bought ones cost 1, 2 and 4.
    while (widget(kRoll).isEnabled()) {
        captions.push_back(textIn(kRoll) + " " + text(kRoll + std::string("/Label_Count")));
        roll(kFullHouse);
    }
    EXPECT_EQ(captions,
              (Lines{"Free Roll 3", "Free Roll 2", "Free Roll 1", "Bonus Roll 1", "Bonus Roll 2", "Bonus Roll 4"}));
    EXPECT_EQ(textIn(kRoll), " ");
}

TEST_F(Board, ARollWhoseReplyWasLostEndsOnTheDiceAndThePriceThatTheServerTellsAgain) {
    player().diamond = 100;
    openBoard();
    roll(kFullHouse);
    roll(kFullHouse);

    S2CGamblingAndTournamentInfo everything;
    // The list must still name the match with its present status, or the board would lose it and
    // leave for the hub.
    GamblingProgressItem& entry = everything.gamblingList.emplace_back();
    entry.gamblingId = kMatchId;
    entry.status = static_cast<int>(match->getStatus());
    S2CGamblingData cards;
    cards.gamblingId = kMatchId;
    cards.status = entry.status;
    cards.myData.boxes = cards.opponentData.boxes = ScoreCard().boxes;
    server.answer<C2SGamblingAndTournamentInfo>(everything);
    constexpr Dice kThreeSixes{6, 1, 6, 2, 6};
    // The server tells all three rolls again, the last being the one whose reply was lost. Its
    // three sixes make the 18 expected below.
    server.answer<C2SGamblingData>(cards, rollOf(kFullHouse), rollOf(kFullHouse), rollOf(kThreeSixes));
    server.lose(C2SGamblingRoll::kType, 1);
    tap(kRoll);
    play(3);

    EXPECT_EQ(logic().getCurMatch(), match);
    EXPECT_FALSE(UILoading::isShowing());
    EXPECT_EQ(textIn(kSixes), "18");
    EXPECT_EQ(textIn(kRoll) + " " + text(kRoll + std::string("/Label_Count")), "Bonus Roll 1");
    roll(kFullHouse);
    // The lost request was recorded too: two rolls, the lost one and one more make 4. The match
    // also counts 4, so the replayed rolls were not added to those it already had.
    EXPECT_EQ(server.countOf(C2SGamblingRoll::kType), 4);
    EXPECT_EQ(match->roll.rollCount, 4);
}

TEST_F(Board, ARollThatCannotBePaidOrMovesNoDieIsNotSent) {
    player().diamond = 0;
    match->roll.dice = kFullHouse;
    // Three rolls use up the free ones, so the next has a price that a player without diamonds
    // cannot pay.
    match->roll.rollCount = 3;
    openBoard();
    tap(kRoll);
    play(0.5f);
    ScreenTest::tap(board->findDialog<UIMessageBox>()->get("ImageView_Back/Button_Cancel"));
    play(0.5f);

    // One diamond would pay for the first bought roll, so what stops this one is that every die is
    // held. The first box was cancelled, so the box found below is a new one.
    player().diamond = 1;
    match->roll.held.fill(true);
    tap(kRoll);
    play(0.5f);
    EXPECT_TRUE(board->findDialog<UIMessageBox>());
    EXPECT_EQ(server.countOf(C2SGamblingRoll::kType), 0);
}

TEST_F(Board, ALateRollThatFindsAllDiceHeldDoesNotLockTheBoard) {
    openBoard();
    roll(kFullHouse);
    match->roll.held.fill(true);
    // No frame is played between this reply and the tap, so the board has to take the tap at once.
    receive(rollOf(kFullHouse));
    tap(kFives);
    EXPECT_TRUE(widget(kPlay).isEnabled());
}

TEST_F(Board, FiveOfAKindIsCelebratedByWhatItsBoxHolds) {
    openBoard();
    // The five-of-a-kind box is still open here, which brings the first kind of celebration; 2.5
    // seconds later it is gone.
    roll(kFiveSixes);
    EXPECT_TRUE(board->findDialog<UISurprizeBonus50>());
    play(2.5f);
    EXPECT_TRUE(board->haveFocus());

    // With 0 in the box there is no extra fifty to win, and the board keeps the focus. With 50 in
    // it the other dialog appears.
    match->myData[Box::FiveKind] = 0;
    roll(kFiveSixes);
    EXPECT_TRUE(board->haveFocus());

    match->myData[Box::FiveKind] = 50;
    roll(kFiveSixes);
    EXPECT_TRUE(board->findDialog<UISurprizeBonus50Again>());
}

TEST_F(Board, AnExtraFiftyIsABadgeWhichOnlyAMoveAddsToTheLowerTotal) {
    match->myData[Box::FiveKind] = 50;
    match->roll.dice = kFiveSixes;
    match->roll.rollCount = 1;
    openBoard();
    // Five sixes make 30, and the extra fifty is included until the box is tapped; then the box
    // shows 30 and the badge stands for the rest.
    EXPECT_EQ(textIn(kChance), "80");
    tap(kChance);
    EXPECT_EQ(textIn(kChance), "30");
    EXPECT_TRUE(hasBadge(kChance));

    match->playBox(Box::Chance);
    EventMan::raise(kEventTypeDicePlayFinish);
    // Right after the move the total is 50 + 30 + 50 = 130. Once the data is read again it shows
    // 80, with the extra fifty in a badge of its own.
    EXPECT_EQ(text(kLowerTotal), "130");
    board->updateData();
    EXPECT_EQ(text(kLowerTotal), "80");
    EXPECT_EQ(textIn(kLowerTotal + std::string("/ImageView_Bonus50")), "+50");
    EXPECT_FALSE(hasBadge("ScrollView_Center/ImageView_LowerCenter/ImageView_Lower6Me"));
}

TEST_F(Board, AMoveWhoseReplyWasLostCountsOnce) {
    openBoard();
    roll(kFullHouse);
    tap(kFives);
    // Play is never tapped: the error alone tells that the server has the move, so the chosen box
    // gets its three fives, 15.
    fail(ServerError::GamblingPlayRepeat);
    EXPECT_EQ(match->myData[Box::Fives], 15);
    EXPECT_EQ(match->getStatus(), MatchStatus::WaitingForAccept);

    // A second error for the same move must neither score again, which would make 30, nor give the
    // turn back.
    fail(ServerError::GamblingTurnError);
    EXPECT_EQ(match->getStatus(), MatchStatus::WaitingForAccept);
    EXPECT_EQ(match->getTotalScore(Side::Mine), 15);
    play(3);
    EXPECT_TRUE(isInHub());
}

TEST_F(Board, ATurnThatTheListShowsAsPassedIsOfferedNoLonger) {
    for (const MatchStatus status : {MatchStatus::OpponentTurn, MatchStatus::Lost}) {
        SCOPED_TRACE(static_cast<int>(status));
        // The pass before has ended the turn and left for the hub, so the match is put back to the
        // player's turn and made current again.
        match->setStatus(MatchStatus::MyTurn);
        logic().setCurMatch(match);
        openBoard();
        roll(kFullHouse);
        tap(kFives);
        // Without a move on offer the check at the end would prove nothing, so the test stops
        // here.
        ASSERT_TRUE(widget(kPlay).isEnabled());

        // As when the reply to the move was lost, and the next poll tells where the match stands.
        GamblingProgressItem entry;
        entry.gamblingId = entry.opponentId = kMatchId;
        entry.status = static_cast<int>(status);
        entry.dicePosition = -1;
        S2CGamblingProgress list;
        list.gamblingProgressList = {entry};
        receive(list);
        play(1);
        EXPECT_TRUE(isInHub());
    }
}

TEST_F(Board, WithoutItsMatchTheBoardLeavesForTheHub) {
    openBoard();
    // An empty list no longer holds the match, so the open board leaves. The second board finds no
    // current match from the start and leaves as well.
    receive(S2CGamblingAndTournamentInfo());
    play(1);
    EXPECT_TRUE(isInHub());

    openBoard();
    play(1);
    EXPECT_TRUE(isInHub());
}

TEST_F(Board, AnotherMatchEndingShowsNoResultHere) {
    openBoard();
    match->setStatus(MatchStatus::Won);
    // The event carries a new match and not the board's own, so the board goes to the hub without
    // a result.
    EventMan::raise(GameOverEvent(std::make_shared<GameMatch>()));
    EventMan::raise(kEventTypeDicePlayFinish);
    play(2);
    EXPECT_TRUE(isInHub());
}

TEST_F(Board, GiftsArriveOneAfterTheOtherPastAnUnknownOne) {
    const std::vector<GiftConfigItem>& gifts = ConfigMan::getInstance().getGifts();
    // The two ids without a gift stand in the middle and at the end, so neither may stop the row
    // or become the gift shown last.
    match->myData.newGiftIds = {gifts[0].id, 999, gifts[1].id, 998};
    openBoard();
    EXPECT_FALSE(board->haveFocus());
    play(15);
    EXPECT_TRUE(board->haveFocus());
    EXPECT_EQ(board->get<ui::ImageView>("ImageView_Back/ImageView_NameBack/ImageView_MyGift").getTextureFile(),
              gifts[1].icon);
}

TEST_F(Board, TheLastThreeBoxesShowFourFifthsDownTheCardAtEveryHeight) {
    for (const float height : {852.0f, 960.0f, 1136.0f}) {
        // The board is opened anew for each height, so that it is laid out for that resolution.
        director().setDesignResolution({640, height});
        openBoard();
        auto& card = static_cast<ui::ScrollView&>(widget("ScrollView_Center"));
        card.jumpToPercent(80);
        // Together the two checks keep the span from Lower5 to Lower7 inside the visible part of
        // the card.
        EXPECT_LE(card.get("ImageView_LowerCenter/ImageView_Lower5Me").getWorldBounds().maxY(),
                  card.getWorldBounds().maxY());
        EXPECT_GE(widget(kChance).getWorldBounds().y, card.getWorldBounds().y) << height;
    }
}

TEST_F(Board, AResultKeepsItsOwnCopyOfTheMatchAndCountsAnyPotDownToAnEmptyPot) {
    openBoard();
    LiveGameMatch live;
    // Both bets make a pot of 4,000,000,000, which is more than a signed 32-bit number holds.
    live.bet = 2'000'000'000;
    live.myData[Box::Chance] = 22;
    live.setStatus(LiveStatus::OpponentTimedOut);
    const auto dialog = createResultDialog(live);
    // Clearing the match before the dialog shows proves the copy: the score below still reads 22.
    live.resetData();
    board->showDialog(dialog);

    const ui::Widget& versus = dialog->get("ImageView_Back/ImageView_VSBack");
    EXPECT_EQ(board->findDialog<UIGameWin>(), dialog.get());
    EXPECT_EQ(versus.get("ImageView_Me/Label_Score").getVisibleText(), "22");
    EXPECT_EQ(versus.get("ImageView_Opp/Label_Score").getVisibleText(), "Timeout");
    EXPECT_EQ(versus.get("ImageView_BetBack/Label_Count").getVisibleText(), "4000000000");
    // The count down to 0 is over within 1.1 seconds. The pot's back stays visible then, while the
    // bet's picture has faded out.
    play(1.1f);
    EXPECT_EQ(versus.get("ImageView_BetBack/Label_Count").getVisibleText(), "0");
    EXPECT_TRUE(versus.get("ImageView_BetBack").isVisible());
    EXPECT_EQ(versus.get("ImageView_BetBack/ImageView_Bet").getOpacity(), 0);
    // The stars of a win lighten what lies behind them.
    EXPECT_TRUE(std::ranges::any_of(director().recordFrame().commands, [](const engine::DrawCommand& command) {
        return command.blendMode == engine::BlendMode::Additive;
    }));
}

} // namespace
} // namespace test
