/*
 * Follows gifts from the shop to the animation layers that play them over a screen. The tests set
 * up gift configuration, matches and events, let time pass, and then look at the match's queue of
 * new gifts and at the focus. A screen without focus is still covered by a layer, so regained
 * focus marks the end of an animation or dialog.
 */
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/protocol/SocialMessages.h"
#include "Classes/view/base/UIMessageBox.h"
#include "Classes/view/board/UIGameMatch.h"
#include "Classes/view/social/UIFriendList.h"
#include "Classes/view/social/UIGiftAnim.h"
#include "Classes/view/social/UIGiftShop.h"
#include "tests/support/ScreenTest.h"

namespace test {
namespace {

class Gifts : public ScreenTest {
protected:
    static GiftConfigItem gift(int64_t id, bool hot = false, std::string animation = {}) {
        GiftConfigItem item;
        item.id = id;
        item.icon = "Cubehall/Gift/coffee.png";
        // The price equals the id, so a test can tell from an id what the player can afford.
        item.price = static_cast<int>(id);
        item.hot = hot;
        item.animation = std::move(animation);
        return item;
    }

    static void configure(std::vector<GiftConfigItem> gifts) {
        S2CGameConfig config;
        config.giftConfig = std::move(gifts);
        ConfigMan::getInstance().onPrtcConfigData(config);
    }

    static GameMatchPtr openBoardWith(std::vector<int64_t> newGifts) {
        GameMatch record = GameMatch::againstSecondPlayer(1);
        record.myData.newGiftIds = std::move(newGifts);
        // The match has to be known to the player and made current before the board is created, as
        // create() gets no match.
        const GameMatchPtr match = player().addGameMatch(record);
        logic().setCurMatch(match);
        open(UIGameMatch::create());
        return match;
    }
};

TEST_F(Gifts, HotOnesHeadTheShopAndOnlyOneThatIsPaidForIsSent) {
    configure({gift(10, true), gift(20), gift(30, true)});
    player().gold = 19;
    logic().getOtherPlayer().id = 9;
    const auto shop = UIGiftShop::create();
    open(UIFriendList::create())->showDialog(shop);
    play(0.5f);
    const auto buy = [&](int row, const char* answer) {
        // The tap on the row selects the gift, and the buy button then acts on that selection.
        tap(*shop->get<ui::ListView>("ImageView_Back/ListView_Main").getItem(row));
        tap(shop->get("ImageView_Back/ImageView_OP/Button_Buy"));
        play(0.5f);
        const ui::Widget& box = shop->findDialog<UIMessageBox>()->get("ImageView_Back");
        // The text is copied before the tap, because the answer closes the box that owns the
        // label.
        std::string question = box.get("Label_Info").getVisibleText();
        tap(box.get(answer));
        play(0.5f);
        return question;
    };

    // 19 gold pays only for gift 10, so that must be row 1. Row 2 costs more and brings up the
    // other question.
    EXPECT_EQ(buy(2, "Button_Cancel"), localize("msgbox.lackmoney"));
    EXPECT_EQ(buy(1, "Button_Cancel"), localize("giftshop.sendconfirm"));
    EXPECT_EQ(server.countOf(C2SGiftGive::kType), 0);

    server.answer<C2SGiftGive>(S2CGiftGive());
    buy(1, "Button_OK");
    const Json::Value request = server.last(C2SGiftGive::kType);
    EXPECT_EQ(request["giftId"].asInt(), 10);
    EXPECT_EQ(request["opponentId"].asInt(), 9);
    // The shop was opened from the friend list, so there is no match to name and the id is -1.
    EXPECT_EQ(request["gamblingId"].asInt(), -1);
    EXPECT_TRUE(running()->haveFocus());
}

TEST_F(Gifts, ThoseThatCannotBeShownAreSkippedAndTheBoardComesFree) {
    // Gift 2 has an animation file that does not exist, and 99 is not configured at all. Of the
    // queue 99, 2, 1, 99 only gift 1 can play.
    configure({gift(1), gift(2, false, "nowhere.plist")});
    const GameMatchPtr match = openBoardWith({99, 2, 1, 99});
    play(1);
    EXPECT_EQ(match->myData.lastGiftId, 1);
    EXPECT_FALSE(running()->haveFocus());

    play(2.5f);
    // The last 99 has to be taken off the queue as well, or the board would never get its focus
    // back.
    EXPECT_TRUE(match->myData.newGiftIds.empty());
    EXPECT_TRUE(running()->haveFocus());
}

TEST_F(Gifts, OneThatArrivesWhileMineLeavesWaitsUntilMyLayerHasClosed) {
    const GameMatchPtr match = openBoardWith({});
    match->oppData.lastGiftId = 1;
    EventMan::raise(kEventTypeSendGift);
    match->myData.newGiftIds = {2};
    EventMan::raise(kEventTypeUpdateGamblingData);

    const ui::Widget& slots = running()->get("ImageView_Back/ImageView_NameBack");
    // Holding a reference keeps the layer alive after it closes, so no later layer can have its
    // address and getParent() can still be asked.
    const RefPtr<UIGiftAnim> sending = running()->findDialog<UIGiftAnim>();
    // The loop ends as soon as another layer or none is found. Until then, gift 2 must stay in the
    // queue. The 5 s limit keeps a layer that never closes from hanging the test.
    for (float seconds = 0; running()->findDialog<UIGiftAnim>() == sending.get() && seconds < 5; seconds += 0.1f) {
        ASSERT_THAT(match->myData.newGiftIds, testing::ElementsAre(2)) << "after " << seconds << " s";
        play(0.1f);
    }
    EXPECT_FALSE(sending->getParent());
    EXPECT_TRUE(slots.get("ImageView_OppGift").isVisible());
    // My layer has closed and the opponent's slot is filled, but gift 2 is still on its way, so my
    // slot is empty.
    EXPECT_FALSE(slots.get("ImageView_MyGift").isVisible());

    play(2);
    EXPECT_TRUE(match->myData.newGiftIds.empty());
    EXPECT_TRUE(slots.get("ImageView_MyGift").isVisible());
    EXPECT_TRUE(running()->haveFocus());
}

TEST_F(Gifts, EveryPackagedOnePlaysAndEnds) {
    const auto screen = open(UIFriendList::create());
    for (const GiftConfigItem& item : ConfigMan::getInstance().getGifts()) {
        const auto layer = UIGiftAnim::create();
        layer->startReceiveAnim(item.id);
        screen->showDialog(layer);
        play(0.9f);
        EXPECT_FALSE(screen->haveFocus()) << item.name;
        // A gift without an animation file has 0.9 + 2.5 = 3.4 s to finish, one with a file 0.9 +
        // 0.7 = 1.6 s.
        play(item.animation.empty() ? 2.5f : 0.7f);
        EXPECT_TRUE(screen->haveFocus()) << item.name;
    }
}

} // namespace
} // namespace test
