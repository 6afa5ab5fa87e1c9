/*
 * Follows friendships from the friend list into chat, gifts and a match. A new guest finds an
 * invitation from Rosa waiting, and accepting it is the quick way to a friend; the veteran already
 * has friends and a long chat. Several steps depend on answers or animations, so the tests wait
 * for a widget or a condition before they go on.
 */
#include "tests/support/BoardPlayer.h"
#include "tests/support/HubPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {
namespace {

// Matches the bubbles of both sides, so counts include the answers as well as one's own messages.
constexpr auto kBubbles = "ImageView_Chat/Label_Text";

Phone& openFriends(Phone& phone) {
    return phone.tap("Button_Friends").await("FriendList.csb");
}

// Waits for the empty inbox before changing tabs, so the acceptance has gone through by the time
// the friend list is read.
Phone& acceptRosa(Phone& phone) {
    phone.tap("ImageView_TabInvitation").await("Button_Accept").shot("inbox");
    phone.expect("Label_Desc", "Rosa wants to be your friend.").tap("Button_Accept").await("Panel_Empty");
    return phone.tap("ImageView_TabFriends").await("Template_Friend");
}

// Returns right after the last tap without waiting, so that a caller can still catch the animation
// that follows.
Phone& sendGift(Phone& phone, const std::string& row) {
    phone.await("GiftShop.csb").tap(row).shot("gift-shop").tap("Button_Buy").await("MessageBox.csb");
    return phone.tap("Button_OK");
}

// Returns at once if no animation is showing, so callers first await the layer and only then call
// this.
void awaitFreeBoard(Phone& phone) {
    waitUntil(phone, "the end of the gift's animation", [&] { return !phone.shows("GiftAnimLayer.csb"); });
}

TEST(SocialJourney, APlayerFoundByNameBecomesAFriendAndChats) {
    Phone phone({.height = 852});
    openFriends(reachHub(phone)).tap("Button_AddFriend").wait(0.5).tap("TextField_BuddyName").type("Oscar");
    phone.shot("search").tap("Button_Search").await("UIHints").tap("Button_Cancel").await("Template_Friend").wait(0.5);
    phone.expect("Label_Name", "Oscar").expect("Label_LastTime", "No match yet").shot("friends");

    phone.tap("Button_Chat").await("Chat.csb").expect("Label_Title", "Chat with Oscar");
    phone.tap("TextField_Input").type("Привет, moron! 你好").tap("Button_Send").await("Template_OppChat");
    // The five letters of the rude word become five asterisks, while the Cyrillic and Chinese text
    // around it is left whole.
    phone.expect(kBubbles, "Привет, *****! 你好").wait(0.5).shot("chat");

    openFriends(reachHub(phone.restart())).tap("Button_Chat").await("Template_OppChat");
    // My message and Oscar's answer, both still there after the restart.
    EXPECT_EQ(phone.findAll(kBubbles).size(), 2);
    phone.tap("Template_OppChat/ImageView_PortraitBack/ImageView_Portrait").await("PlayerStatus.csb");
}

TEST(SocialJourney, ALongChatPagesBackByButtonAndByPulling) {
    Phone phone;
    openFriends(logInAsVeteran(phone)).await("Template_Friend").shot("friends");
    const auto names = phone.findAll("Label_Name");
    const auto rosa = std::ranges::find(names, "Rosa", &Phone::Widget::text) - names.begin();
    // The search gives an index from zero, but widgets are numbered from one: index 2 means
    // Button_Chat#3. This relies on names and buttons being listed in the same row order.
    phone.tap("Button_Chat#" + std::to_string(rosa + 1)).await("Template_MyChat").wait(1).shot("newest");
    ASSERT_EQ(phone.findAll(kBubbles).size(), 10);

    phone.tap("Button_LoadEarlier").wait(1).shot("earlier");
    EXPECT_EQ(phone.findAll(kBubbles).size(), 20);
    // The condition does the pulling itself, one drag at each look, until more than the two loaded
    // pages are there. Any growth will do, as the third page needn't be full.
    waitUntil(phone, "a third page", [&] { return phone.drag({320, 900}, {320, 200}).findAll(kBubbles).size() > 20; });
}

TEST(SocialJourney, AGiftForAFriendIsPaidForAndJoinsTheirCollection) {
    Phone phone({.height = 852});
    acceptRosa(openFriends(reachHub(phone))).tap("Label_Name").await("PlayerStatus.csb");
    phone.tap("ImageView_TabGift").await("PlayerGift.csb").tap("Button_BuyGift");
    sendGift(phone, "Template_Gift#2");
    // The shop must be gone before the button beneath it is tapped again.
    waitUntil(phone, "the closing of the shop", [&] { return !phone.shows("GiftShop.csb"); });
    // The shop is reopened to read the gold there: a guest's 2000 less 100 for the gift.
    phone.wait(1)
        .shot("collection")
        .tap("Button_BuyGift")
        .await("GiftShop.csb")
        .expect("ImageView_GoldBack/Label_Gold", "1900");
}

TEST(SocialJourney, AGiftFliesToTheOpponentAndOneComesBack) {
    Phone phone;
    acceptRosa(openFriends(reachHub(phone))).tap("Button_Play").await("SearchUser.csb");
    phone.expect("TextField_BuddyName", "Rosa").tap("Button_Search").await("GameMatch.csb");
    // An enabled roll button isn't enough, since the bet page may still lie over the board.
    waitUntil(phone, "my turn", [&] { return isEnabled(phone, "Button_Roll") && !phone.shows("MakeBet.csb"); });

    sendGift(phone.tap("Button_OtherGift"), "Template_Gift#3").await("GiftAnimLayer.csb").await("ImageView_OppGift");
    awaitFreeBoard(phone);
    // Only the opponent has a gift so far; this is the state that the last line is compared with.
    EXPECT_FALSE(phone.shows("ImageView_MyGift"));

    // Rosa answers in kind, before my move; her gift is unwrapped when I come back to the board.
    phone.wait(3).tap("Button_Chat").await("Chat.csb").tap("Button_Dice").await("GameMatch.csb");
    playTurn(phone);
    // The finished turn leads back to the hub, and playing on from there opens the match again
    // with the unwrapping.
    phone.await("Cubehall.csb").await("Button_Play").tap("Button_Play").await("GiftAnimLayer.csb");
    // The picture is taken 1.4 seconds into the animation, so the wait for a free board has to
    // come after it.
    awaitFreeBoard(phone.wait(1.4).shot("unwrapped"));
    EXPECT_TRUE(phone.shows("ImageView_MyGift"));
}

} // namespace
} // namespace test
