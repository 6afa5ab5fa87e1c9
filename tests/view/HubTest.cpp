/*
 * Tests the hub's match list: its sections, taps, swipes, polling and the news of finished
 * matches. Matches enter as progress reports through the same receive path as server replies, and
 * the list is then read as a sequence of labels. Reports add to what the player already has, so
 * tests that repeat a scenario clear the matches in between. Time advances only through play(),
 * which lets replies be placed in a chosen frame of a screen change.
 */
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/protocol/MatchMessages.h"
#include "Classes/view/base/CircleTimer.h"
#include "Classes/view/base/UIMessageBox.h"
#include "Classes/view/board/UIGameMatch.h"
#include "Classes/view/board/UIGameOver.h"
#include "Classes/view/hub/UICubehall.h"
#include "Classes/view/hub/UIMakeBet.h"
#include "engine/layout/LayoutNode.h"
#include "framework/widgets/effects/AnimationMan.h"
#include "tests/support/ScreenTest.h"

namespace test {
namespace {

using testing::ElementsAre;

// These two items have neither a name label nor a title, so labelOf() gives their widget names.
constexpr auto kTop = "Template_TopButton";
constexpr auto kSettings = "Template_SettingHelp";

class Hub : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        logic().clearFirstInstall();
    }

    void openHub() { hub = open(UICubehall::create()); }
    ui::ListView& list() { return hub->get<ui::ListView>("ImageView_Back/ListView_Main"); }

    /// Match N is against "PN", who moved N seconds into the server's time.
    static GamblingProgressItem entry(int64_t id, MatchStatus status) {
        GamblingProgressItem item;
        // One number serves as match id, opponent id and time of the move, so a higher id also
        // means a newer match.
        item.gamblingId = item.opponentId = id;
        item.status = static_cast<int>(status);
        item.opponentName = "P" + std::to_string(id);
        item.timeDifference = ScriptedServer::kTime + id;
        item.dicePosition = -1;
        return item;
    }

    // A report updates the matches it lists and leaves the others alone. It does not replace the
    // whole set.
    static void report(std::vector<GamblingProgressItem> entries) {
        S2CGamblingProgress reply;
        reply.gamblingProgressList = std::move(entries);
        receive(reply);
    }

    /// A row by its opponent, a title by its text, and the fixed items by name.
    static std::string labelOf(const ui::Widget* item) {
        for (const char* path : {"ImageView_Back/Label_Name", "ImageView_Back/Label_Title"}) {
            if (const ui::Widget* label = item->findByPath(path))
                return label->getVisibleText();
        }
        return item->getName();
    }

    Lines items() {
        Lines labels;
        std::ranges::transform(list().getChildWidgets(), std::back_inserter(labels), labelOf);
        return labels;
    }

    ui::Widget& row(const std::string& label) {
        // For an unknown label the index equals the size, and at() throws instead of reading past
        // the end.
        const auto rows = list().getChildWidgets();
        return *rows.at(static_cast<size_t>(std::ranges::find(rows, label, labelOf) - rows.begin()));
    }

    static void swipe(ui::Widget& widget, float distance) {
        // The touch starts at the row's centre, which has to be on the screen to hit the row.
        widget.scrollIntoView();
        const Vec2 start = widget.getWorldBounds().center();
        auto& input = engine::InputDispatcher::getInstance();
        // No frame passes between these events, so the caller sees the row where the finger left
        // it and uses play() for what follows.
        input.touchBegan(start);
        input.touchMoved(start + Vec2{distance / 2, 0});
        input.touchMoved(start + Vec2{distance, 0});
        input.touchEnded(start + Vec2{distance, 0});
    }

    void answerBox(const std::string& button) {
        // The box needs time to open before its button can be tapped, and time to close
        // afterwards.
        play(0.5f);
        tap(hub->findDialog<UIMessageBox>()->get("ImageView_Back/" + button));
        play(0.5f);
    }

    // The hub opened last through openHub(). It stays the same when a test moves on to another
    // screen, so such tests ask running() instead.
    RefPtr<UICubehall> hub;
};

TEST_F(Hub, SectionsComeAndGoWithTheirMatchesAndTheNewestIsOnTop) {
    openHub();
    EXPECT_THAT(items(), ElementsAre(kTop, kSettings));
    EXPECT_TRUE(hub->get("ImageView_Back/Panel_Empty").isVisible());

    player().tournament.addTournamentMatch(20270304, 9);
    report({entry(2, MatchStatus::MyTurn), entry(3, MatchStatus::Invited), entry(1, MatchStatus::MyTurn),
            entry(4, MatchStatus::OpponentTurn), entry(5, MatchStatus::GaveUp)});
    // An invitation counts as my turn, and the settings item stands between my matches and the
    // rest. Higher ids moved later and come first.
    EXPECT_THAT(items(), ElementsAre(kTop, "Tournament", "03/04/2027", "My Turn", "P3", "P2", "P1", kSettings,
                                     "Their Turn", "P4", "Game Over", "P5"));
    EXPECT_FALSE(hub->get("ImageView_Back/Panel_Empty").isVisible());

    player().tournament.clearTournamentMatches();
    // P4 changes from their turn to mine, which leaves "Their Turn" empty and removes its title.
    // P2 is now over and goes above P5 although its move is older. P1, P3 and P5 are not in the
    // report and stay.
    report({entry(4, MatchStatus::MyTurn), entry(2, MatchStatus::Refused)});
    EXPECT_THAT(items(), ElementsAre(kTop, "My Turn", "P4", "P3", "P1", kSettings, "Game Over", "P2", "P5"));
}

TEST_F(Hub, AListIndexNamesItsSectionAndRowUnlessItIsATitleOrButtons) {
    report({entry(1, MatchStatus::MyTurn), entry(2, MatchStatus::GaveUp), entry(3, MatchStatus::GaveUp)});
    // The list is built on the bare layout, without a hub panel. The layout must outlive the
    // sections, which work on its widgets.
    const auto layout = engine::layout::LayoutNode::load("Cubehall/Cubehall.csb");
    ui::Widget& back = dynamic_cast<ui::Widget&>(*layout->getChildren().front()).get("ImageView_Back");
    HubList sections(back.get<ui::ListView>("ListView_Main"), back, {});
    sections.update(false);
    std::vector<int> rowIndices;
    for (int index = 0; index < 9; ++index) {
        if (const auto place = sections.calcTypedIndex(index))
            rowIndices.push_back(sections.calcRealIndex(place->section, place->row));
    }
    // The list is top buttons, title, P1, settings, title, P3, P2. Only 2, 5 and 6 are matches. 7
    // and 8 lie past the end and give no place either.
    EXPECT_THAT(rowIndices, ElementsAre(2, 5, 6));
}

TEST_F(Hub, TheRingShowsTheOpponentsTimeAndOnlyTheRestOfItsRowOpensTheMatch) {
    report({entry(1, MatchStatus::OpponentTurn)});
    const int limit = ConfigMan::getInstance().getGlobalConfig().rollIntervalMaxTime * 3600;
    // The opponent's time runs from my last move. With 85 percent of the limit gone, the ring
    // shows the remaining 15. The time is set before the hub opens, so that the row is built with
    // it.
    player().getMatchByID(1)->myLastMove.time = serverNow() - limit * 85 / 100;
    openHub();
    const auto& ring = row("P1").get<CircleTimer>("ImageView_Back/Button_Nudge/CircleTimer");
    EXPECT_NEAR(ring.getPercentage(), 15, 0.1);
    EXPECT_EQ(ring.getCircleImage(), "Cubehall/Main/alert_red.png");

    // The button that holds the ring takes the tap for itself, so the match does not open.
    tap(row("P1").get("ImageView_Back/Button_Nudge"));
    EXPECT_FALSE(hub->isSwitching());
    tap(row("P1"));
    play(0.5f);
    EXPECT_TRUE(running<UIGameMatch>());
    EXPECT_EQ(server.last(C2SGamblingData::kType)["gamblingId"], 1);
}

TEST_F(Hub, AShortSwipeSnapsBackAndALongOneDeletesTheSwipedMatchWhateverIsTouchedNext) {
    report({entry(1, MatchStatus::GaveUp), entry(2, MatchStatus::GaveUp), entry(3, MatchStatus::GaveUp)});
    openHub();
    swipe(row("P2"), 100);
    // The row has followed the finger for only part of the 100, and after the release it slides
    // back to 0.
    EXPECT_EQ(row("P2").getPosition().x, 70);
    play(0.5f);
    EXPECT_EQ(row("P2").getPosition().x, 0);
    EXPECT_FALSE(hub->isSwitching());

    swipe(row("P2"), -200);
    // P2 is still on its way out when P1 is touched. The deletion must keep to P2, and P1's short
    // swipe must snap back.
    swipe(row("P1"), 60);
    play(0.5f);
    EXPECT_THAT(items(), ElementsAre(kTop, kSettings, "Game Over", "P3", "P1"));
    EXPECT_FALSE(player().getMatchByID(2));
}

TEST_F(Hub, TheAnswerAndTheRefusalConcernTheInvitationThatWasTapped) {
    report({entry(1, MatchStatus::Invited)});
    openHub();
    tap(row("P1"));
    // The new match goes above P1 while the box is open, so the row that was tapped now has
    // another position. The answer must still name match 1.
    report({entry(2, MatchStatus::Invited)});
    answerBox("Button_Cancel");
    EXPECT_EQ(server.last(C2SInviteOpponentMsg::kType)["gamblingId"], 1);

    // The rows move once more before the refusal comes. It removes match 1 by its id and leaves P2
    // and P3.
    report({entry(3, MatchStatus::MyTurn)});
    S2CInviteOpponentMsg refusal;
    refusal.gamblingId = 1;
    receive(refusal);
    EXPECT_THAT(items(), ElementsAre(kTop, "My Turn", "P3", "P2", kSettings));
    EXPECT_TRUE(hub->haveFocus());
}

TEST_F(Hub, AFinishedLocalMatchIsShownWithoutAskingTheServer) {
    logic().localCreateGame();
    // Giving up finishes the local match, which puts it in the list with "Player 2" as the
    // opponent.
    logic().localGiveUp();
    openHub();
    tap(row("Player 2"));
    play(0.5f);
    EXPECT_TRUE(running<UIGameMatch>());
    // A match against a server opponent asks for its data when it is opened. A local one has
    // everything on the device.
    EXPECT_EQ(server.countOf(C2SGamblingData::kType), 0);
}

TEST_F(Hub, ALocalRematchOpensItsBoardWithoutAStakeDialog) {
    logic().localCreateGame();
    logic().localGiveUp();
    openHub();
    tap(row("Player 2").get("ImageView_Back/Button_Rematch"));
    // This is checked right after the tap, before any frame could close a dialog again.
    EXPECT_FALSE(hub->findDialog<UIMakeBet>());
    play(0.5f);
    EXPECT_TRUE(running<UIGameMatch>());
}

TEST_F(Hub, ThePollOutlivesAReplacedHubAndEndsWithTheLastOne) {
    openHub();
    // The new hub comes in while the old one is still leaving, so the old one's exit must not stop
    // the poll that the new one needs.
    hub->switchTo(UICubehall::create(), Transition::FlipLeftOver);
    play(1);
    server.forget();
    play(10);
    // One request in ten seconds shows that the poll goes on and that the two hubs did not start
    // one each.
    EXPECT_EQ(server.countOf(C2SGamblingProgress::kType), 1);

    // hub still holds the replaced panel, so the button is looked up on the running one. Leaving
    // that hub ends the poll: 20 s later the count is still 1.
    tap(running()->get("ImageView_Back/ListView_Main/Template_TopButton/Button_StartNewGame"));
    play(20);
    EXPECT_EQ(server.countOf(C2SGamblingProgress::kType), 1);
}

TEST_F(Hub, ResultsAreShownOneAtATimeAndGivingUpIsNoNews) {
    openHub();
    // The matches have to be known as running first, since the news lies in the change to a final
    // status.
    report({entry(1, MatchStatus::OpponentTurn), entry(2, MatchStatus::MyTurn), entry(3, MatchStatus::OpponentTurn)});
    report({entry(1, MatchStatus::OpponentRefused), entry(2, MatchStatus::GaveUp), entry(3, MatchStatus::Won)});
    play(4);
    // Two results are due, the refusal of match 1 and the win of match 3, but the second waits
    // until the first is closed. Match 2, given up, adds nothing.
    ASSERT_EQ(hub->getChildPanelCount(), 1);
    EXPECT_EQ(hub->findDialog<UIMessageBox>()->get("ImageView_Back/Label_Info").getVisibleText(),
              "P1 has declined your invitation.");
    answerBox("Button_OK");
    play(3);
    EXPECT_EQ(hub->getChildPanelCount(), 1);
    EXPECT_TRUE(hub->findDialog<UIGameWin>());
}

TEST_F(Hub, AMatchOpenedFromTheHubShowsTheOpponentsMoveWhicheverFrameOfTheSlideItsReplyArrivesIn) {
    constexpr float kFrame = 1.0f / 30;
    constexpr int kSlideFrames = 12;
    constexpr auto kBoard = "ImageView_Back/ScrollView_Center/ImageView_UpperCenter/";
    S2CGamblingData data;
    data.gamblingId = 1;
    data.status = static_cast<int>(MatchStatus::MyTurn);
    // All boxes are marked empty, so that the 15 in Fives is the only score the opponent has.
    data.myData.boxes.fill(ScoreCard::kEmpty);
    data.opponentData.boxes.fill(ScoreCard::kEmpty);
    data.opponentData.boxes[indexOf(Box::Fives)] = 15;

    // Both ends are included: in pass 0 the reply comes before any time has passed, in pass 12
    // after 12/30 = 0.4 s.
    for (int frame = 0; frame <= kSlideFrames; ++frame) {
        SCOPED_TRACE(fmt::format("the reply in frame {}", frame));
        // Each pass starts from nothing. Otherwise the match would still hold the move from the
        // pass before, and the test would succeed without the reply.
        logic().cancelCurMatch();
        player().clearAllMatches();
        report({entry(1, MatchStatus::OpponentTurn)});
        openHub();
        tap(row("P1"));
        play(static_cast<float>(frame) * kFrame);
        receive(data);
        play(1);
        // The result is null if another kind of screen is running, so it is checked before use.
        auto* board = running<UIGameMatch>();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->get(kBoard + std::string("ImageView_Upper5Other/Label_Text")).getVisibleText(), "15");
        EXPECT_TRUE(board->get("ImageView_Back/" + std::string(kRoll)).isEnabled());
    }
}

TEST_F(Hub, AResultThatArrivesInAnyFrameOfTheSlideBackFromTheBoardIsShownInTheHub) {
    constexpr float kFrame = 1.0f / 30;
    constexpr int kSlideFrames = 12;
    // As above, the result falls into each frame from 0 to 12, here on the way back. At some of
    // them the board is still leaving, and the news must not be lost with it.
    for (int frame = 0; frame <= kSlideFrames; ++frame) {
        SCOPED_TRACE(fmt::format("the result in frame {}", frame));
        // The match was won in the previous pass. It has to be forgotten, so that the win is news
        // again.
        logic().cancelCurMatch();
        player().clearAllMatches();
        report({entry(1, MatchStatus::OpponentTurn)});
        openHub();
        tap(row("P1"));
        play(1);
        auto* board = running<UIGameMatch>();
        ASSERT_NE(board, nullptr);
        tap(board->get("ImageView_Back/ImageView_ScoreBack/Button_Return"));
        play(static_cast<float>(frame) * kFrame);
        report({entry(1, MatchStatus::Won)});
        // This covers the rest of the slide and the time that the hub takes to bring up the
        // result.
        play(4);
        auto* back = running<UICubehall>();
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->findDialog<UIGameWin>());
    }
}

TEST_F(Hub, TheLiveMatchClockStandsStillWithItsCycleOfASecondReady) {
    openHub();
    const auto& face = list().get(std::string(kTop) + "/Button_RealMode/Image_Human");
    ASSERT_EQ(face.getChildren().size(), 1);
    // The clock is there as the only child, but no action runs on it, so it shows a still picture.
    EXPECT_EQ(face.getChildren().front()->getRunningActionCount(), 0);
    const auto clock = qel::AnimationMan::createAnimation("Cubehall/Main/clock/clock.plist");
    // The length of a cycle is the delay per frame times the number of frames, which must come to
    // one second.
    EXPECT_FLOAT_EQ(clock->getDelayPerFrame() * static_cast<float>(clock->getFrames().size()), 1);
}

TEST_F(Hub, FiveHundredMatchesDrawNoMoreThanAScreenful) {
    const auto drawCallsWith = [&](int count) {
        std::vector<GamblingProgressItem> entries;
        for (int id = 1; id <= count; ++id)
            entries.push_back(entry(id, MatchStatus::MyTurn));
        report(entries);
        openHub();
        return director().recordFrame().countDrawCalls();
    };
    // The small list has to be measured first. Reports never take matches away, so after the 500 a
    // report of 10 would still leave 500 in the list.
    const auto screenful = drawCallsWith(10);
    EXPECT_LE(drawCallsWith(500), screenful);
    // 500 rows, the "My Turn" title and the two fixed items make 503, so the rows exist and are
    // merely not drawn.
    EXPECT_EQ(list().getItemCount(), 503);
}

} // namespace
} // namespace test
