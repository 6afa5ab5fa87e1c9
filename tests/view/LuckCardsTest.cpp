/*
 * Plays the luck card draws that can follow a tournament run. A draw is received into the player's
 * data, the dialog is opened on it over the tournaments screen, and cups are tapped in a chosen
 * order. The results are read from the card labels, from the two buttons that lead on, from the
 * draws that the player still holds and from the messages that reached the scripted server.
 */
#include "Classes/protocol/RewardMessages.h"
#include "Classes/view/base/UILoading.h"
#include "Classes/view/base/UIMessageBox.h"
#include "Classes/view/tournament/UITournamentLottery.h"
#include "Classes/view/tournament/UITournaments.h"
#include "tests/support/ScreenTest.h"

namespace test {
namespace {

using enum LuckCardPrize;

class LuckCards : public ScreenTest {
protected:
    static S2CLuckCardLottery drawOf(int64_t serial, const std::vector<LuckCardReward>& rewards) {
        S2CLuckCardLottery draw;
        // The match is the same for all draws made here, so they differ by serial number alone.
        draw.serialNumber = serial;
        draw.causeSerialNumber = serial - 1;
        draw.matchId = 9;
        for (const LuckCardReward& reward : rewards) {
            LuckCardItem& card = draw.luckCardList.emplace_back();
            card.type = static_cast<int>(reward.type);
            card.count = reward.count;
        }
        return draw;
    }

    void deal(int64_t serial, const std::vector<LuckCardReward>& rewards) {
        // The draw has to be received first, since its entry in the player's data is dereferenced
        // two lines further down.
        receive(drawOf(serial, rewards));
        const auto host = open(UITournaments::create());
        showLuckCards(*host, *player().getLuckCardByID(serial));
        dialog = host->findDialog<UITournamentLottery>();
        play(0.5f);
    }

    ui::Widget& widget(const std::string& path) { return dialog->get("ImageView_Back/" + path); }
    ui::Widget& card(int cup) { return widget("ImageView_Cup" + std::to_string(cup) + "/ImageView_Card"); }
    // An empty text means that the cup shows no reward.
    std::string countOn(int cup) {
        const ui::Widget& label = card(cup).get("Label_Count");
        return label.isVisible() ? label.getVisibleText() : "";
    }
    void turn(std::initializer_list<int> cups) {
        for (const int cup : cups) {
            tap(card(cup));
            play(0.5f);
        }
    }
    bool canClose() { return widget("ImageView_Title/Button_Close").isVisible(); }
    ui::Widget& playAgain() { return widget("Button_PlayAgain"); }
    int claims() { return server.countOf(C2SReceiveLuckCardLottery::kType); }

    // Set by deal(), which has to run before the helpers that look up widgets. The pointer does
    // not keep the dialog alive.
    UITournamentLottery* dialog = nullptr;
};

TEST_F(LuckCards, CardsTurnUpInTheDealtOrderAndTheFirstPairIsClaimedOnce) {
    receive(drawOf(1, {}));
    deal(20, {{Gold, 500}, {Diamonds, 5}, {Gold, 500}, {Diamonds, 5}});
    // No time passes between this tap and the one on cup 8, which is therefore ignored. Cup 7
    // takes the first reward and its second tap changes nothing, so cup 2 takes the second reward.
    tap(card(7));
    turn({8, 7, 2});
    EXPECT_EQ(countOn(7) + "," + countOn(8) + "," + countOn(2), "500,,5");
    EXPECT_FALSE(canClose() || playAgain().isEnabled());

    // The third reward, 500 gold, pairs with the one under cup 7. The draw is then decided, and
    // cup 1 stays closed.
    turn({12, 1});
    EXPECT_EQ(countOn(1), "");
    EXPECT_EQ(claims(), 1);
    EXPECT_TRUE(canClose() && playAgain().isEnabled());
    EXPECT_EQ(player().getLuckCardByID(20), nullptr);
    EXPECT_NE(player().getLuckCardByID(1), nullptr) << "another draw of the same match stays";
}

TEST_F(LuckCards, ADrawThatRunsOutWithoutAPairIsLostAndGone) {
    // 131077 is 2 * 65536 + 5 and 65541 is 65536 + 5, so the four counts agree in their low 16
    // bits. A pair needs the same type and the same full count, and there is none here.
    deal(1, {{Diamonds, 131077}, {Gold, 65541}, {FreeRun, 5}, {Gold, 5}});
    // Four rewards were dealt, so the fifth cup has nothing to show.
    turn({1, 2, 3, 4, 5});
    EXPECT_EQ(countOn(5), "");
    EXPECT_EQ(claims(), 0);
    EXPECT_TRUE(canClose() && playAgain().isEnabled());
    EXPECT_EQ(player().getFirstLuckCard(), nullptr);
}

TEST_F(LuckCards, ABoughtDrawIsDealtAfreshAndItsFreeRunWaitsForTheServer) {
    deal(1, {{Gold, 50}, {Gold, 50}});
    turn({1, 2});
    // Three diamonds are just enough: the shop test below has two and is turned away.
    player().diamond = 3;
    server.answer<C2SBuyLuckCardLottery>(drawOf(2, {{FreeRun, 1}, {FreeRun, 1}}));
    tap(playAgain());
    play(2.2f);
    EXPECT_EQ(countOn(1), "");
    EXPECT_FALSE(canClose());

    // The pair is claimed but no answer to the claim is scripted, so the dialog keeps waiting
    // under the busy indicator.
    turn({1, 2});
    EXPECT_EQ(server.last(C2SReceiveLuckCardLottery::kType)["serialNumber"], 2);
    EXPECT_TRUE(UILoading::isShowing());
    EXPECT_FALSE(playAgain().isEnabled());
}

TEST_F(LuckCards, WithoutDiamondsPlayAgainOffersTheShop) {
    deal(1, {});
    player().diamond = 2;
    tap(playAgain());
    play(0.5f);
    EXPECT_NE(dialog->findDialog<UIMessageBox>(), nullptr);
    EXPECT_EQ(server.countOf(C2SBuyLuckCardLottery::kType), 0);
}

TEST_F(LuckCards, TheWayBackFromAScreenThatADialogHasOpenedLeadsToTheHub) {
    deal(1, {});
    // The switch is requested from the dialog and not from the screen that holds it.
    dialog->switchTo(UITournaments::create(), Transition::None, History::Push);
    EXPECT_EQ(UIBase::getLastPanel(), PanelId::Hub);
}

} // namespace
} // namespace test
