/*
 * Checks the gift lists and the portrait upload on the player screens. Gift pages reach the
 * player's data either directly or as scripted answers to requests, and the gift screen is then
 * opened on the player's own list or on another player's. What counts is the number of rows, the
 * gifts held in the data and how many requests went out. Answers are scripted before the step that
 * triggers the request.
 */
#include "Classes/protocol/SocialMessages.h"
#include "Classes/view/account/UIPlayerGift.h"
#include "Classes/view/account/UIPlayerStatus.h"
#include "Classes/view/account/UIUploadMenu.h"
#include "framework/core/util/ClientUtils.h"
#include "tests/support/ScreenTest.h"

namespace test {
namespace {

constexpr int64_t kRosa = 21;
constexpr int64_t kOscar = 22;

class PlayerScreens : public ScreenTest {
protected:
    static S2CGiftReceivedList giftsOf(int64_t userId, std::initializer_list<int64_t> giftIds) {
        S2CGiftReceivedList page;
        page.userId = userId;
        for (const int64_t giftId : giftIds)
            page.giftList.emplace_back().giftId = giftId;
        return page;
    }

    // Makes this user the other player whose screens Whose::Other opens.
    static void introduce(int64_t userId) {
        S2CUserInfo info;
        info.userId = userId;
        receive(info);
    }

    static ui::ListView& giftList() {
        return running()->get<ui::ListView>("ImageView_Back/ImageView_Main/ListView_GiftList");
    }

    void SetUp() override {
        ScreenTest::SetUp();
        // The player gets the id under which the scripted server knows its user, before a test
        // builds pages with it.
        player().id = ScriptedServer::kUserId;
    }
};

TEST_F(PlayerScreens, AnUnknownGiftGetsABlankRow) {
    receive(giftsOf(player().id, {999, 2}));
    open(UIPlayerGift::create());
    ASSERT_EQ(giftList().getItemCount(), 2);
    // The unknown gift 999 keeps its place as row 0 without the return button, so gift 2 is still
    // found in row 1.
    EXPECT_FALSE(giftList().getItem(0)->get("ImageView_Back/Button_ReturnFavor").isShown());
    EXPECT_EQ(giftList().getItem(1)->get("ImageView_Back/Label_Name").getVisibleText(), "Rose");
}

TEST_F(PlayerScreens, TheGiftsTabWaitsForThePageThatItsOpenerAskedFor) {
    logic().requestGiftPage(player().id, 0);
    open(UIPlayerGift::create());
    // The screen opens while the first request is under way and must not send a second one.
    EXPECT_EQ(server.countOf(C2SGiftReceivedList::kType), 1);

    receive(giftsOf(player().id, {1, 2}));
    EXPECT_EQ(giftList().getItemCount(), 2);
    EXPECT_TRUE(running()->haveFocus());
}

TEST_F(PlayerScreens, ALostPageCanBeAskedForAgain) {
    // The first request is lost. Opening the screen a second later has to send another, which the
    // answer scripted in between then serves.
    server.lose(C2SGiftReceivedList::kType, 1);
    logic().requestGiftPage(player().id, 0);
    play(1);
    server.answer<C2SGiftReceivedList>(giftsOf(player().id, {1}));
    open(UIPlayerGift::create());
    EXPECT_EQ(giftList().getItemCount(), 1);
}

TEST_F(PlayerScreens, OnePlayersGiftsNeverShowUnderAnothersName) {
    // Three gifts against one make a mix-up visible in the row count.
    receive(giftsOf(kRosa, {1, 2, 3}));
    introduce(kOscar);
    server.answer<C2SGiftReceivedList>(giftsOf(kOscar, {4}));
    open(UIPlayerGift::create(Whose::Other));
    EXPECT_EQ(giftList().getItemCount(), 1);
}

TEST_F(PlayerScreens, TheFirstPageJoinsTheGiftsHeldAndAGiftBoughtForAnotherReloadsTheirList) {
    receive(giftsOf(player().id, {1, 2}));
    logic().requestGiftPage(player().id, 0);
    play(1);
    // Asking for the first page again must neither double the two gifts held nor drop them.
    EXPECT_EQ(player().getGifts().size(), 2u);

    introduce(kOscar);
    server.answer<C2SGiftReceivedList>(giftsOf(kOscar, {4}));
    open(UIPlayerGift::create(Whose::Other));
    ASSERT_EQ(giftList().getItemCount(), 1);
    // Gift 4 is already held and comes again in this page. Two gifts afterwards show that the list
    // was reloaded, since appending would give three.
    server.answer<C2SGiftReceivedList>(giftsOf(kOscar, {5, 4}));
    receive(S2CGiftGive());
    play(1);
    EXPECT_EQ(logic().getOtherPlayer().getGifts().size(), 2u);
    EXPECT_EQ(giftList().getItemCount(), 2);
}

TEST_F(PlayerScreens, APickedPhotoIsUploadedAndKept) {
    S2CUserPortrait stored;
    stored.portraitUrl = server.http().url("/portraits/me.jpg");
    server.answer<C2SUserPortrait>(stored);
    const auto status = open(UIPlayerStatus::create());

    // Cancel uploads nothing, so three rounds make two uploads. The screen must have its focus
    // back after each round before the next one starts.
    for (const std::string button : {"Button_Cancel", "Button_TakePhoto", "Button_ChoosePhoto"}) {
        status->onImgUpload();
        play(0.5f);
        tap(status->findDialog<UIUploadMenu>()->get("ImageView_Back/" + button));
        play(0.5f);
        ASSERT_TRUE(status->haveFocus()) << button;
    }
    EXPECT_EQ(server.countOf(C2SUserPortrait::kType), 2);
    // The file takes its name from the end of the stored address. JPEG data starts with the bytes
    // FF D8.
    const std::string kept = readFile(qel::ClientUtils::getInternalDocumentDirectory() + "/portrait/me.jpg");
    EXPECT_THAT(kept, testing::StartsWith("\xFF\xD8"));
}

} // namespace
} // namespace test
