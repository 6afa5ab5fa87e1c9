/*
 * Covers the friend list and the invitation panel by feeding them server replies and reading the
 * labels of the running screen. Replies come either directly through receive() or as an answer
 * prepared for the next request of a type. Several tests send a reply that does not match the last
 * tap, to show that the reply itself decides what happens.
 */
#include "Classes/protocol/ErrorCode.h"
#include "Classes/protocol/SocialMessages.h"
#include "Classes/view/social/UIFriendInvite.h"
#include "Classes/view/social/UIFriendList.h"
#include "tests/support/ScreenTest.h"

namespace test {
namespace {

using testing::ElementsAre;

class Friends : public ScreenTest {
protected:
    /// Each is named after the id.
    static void receiveFriends(const std::map<int64_t, int64_t>& lastMatchById) {
        // The map yields ascending ids, so any other order on the screen is the list's own work.
        S2CFriendList reply;
        for (const auto& [id, time] : lastMatchById) {
            FriendItem& item = reply.friendList.emplace_back();
            item.friendId = id;
            item.friendName = std::to_string(id);
            item.lastGamblingTime = time;
        }
        receive(reply);
    }

    static ui::Widget& widget(const std::string& path) {
        return running()->get("ImageView_Back/ImageView_Main/" + path);
    }

    // Rows without this label, such as the title, are left out, so the result holds just the
    // entries in list order.
    static std::vector<std::string> listed(const std::string& label) {
        std::vector<std::string> texts;
        for (const ui::Widget* row : widget("ListView_Main").getChildWidgets()) {
            if (const ui::Widget* text = row->findByPath("ImageView_Back/" + label))
                texts.push_back(text->getVisibleText());
        }
        return texts;
    }

    static bool showsToast() { return running()->getChildByTag(UIBase::kToastTag) != nullptr; }
};

TEST_F(Friends, TheLatestOpponentComesFirstAndRowsThenKeepTheirPlaces) {
    receiveFriends({{1, 100}, {2, 300}, {5, 0}, {9, 0}});
    open(UIFriendList::create());
    // 2 played at 300 and 1 at 100. Those who never played follow, the higher id first.
    EXPECT_THAT(listed("Label_Name"), ElementsAre("2", "1", "9", "5"));

    receiveFriends({{1, 100}, {3, 0}, {5, 900}});
    // 2 and 9 are gone and the new 3 goes on top. 1 stays above 5 although 5 now has the latest
    // match, so an open list is not sorted again.
    EXPECT_THAT(listed("Label_Name"), ElementsAre("3", "1", "5"));
    EXPECT_TRUE(widget("ListView_Main/Panel_Title").isVisible());

    receiveFriends({});
    EXPECT_FALSE(widget("ListView_Main/Panel_Title").isVisible());
}

TEST_F(Friends, AProfileOpensForThePlayerWhomTheReplyNames) {
    receiveFriends({{1, 0}, {2, 0}});
    open(UIFriendList::create());
    // The path leads to the first row. Both times are 0, so that is the higher id, 2.
    tap(widget("ListView_Main/Template_Friend/ImageView_Back/ImageView_Portrait"));
    play(0.1f);
    ASSERT_EQ(server.last(C2SUserInfo::kType)["userId"].asInt(), 2);

    S2CUserInfo late;
    // The last request was for 2, but the reply is about 1, and the profile has to show the player
    // it brings.
    late.userId = 1;
    receive(late);
    play(0.5f);
    EXPECT_EQ(running()->getPanelID(), PanelId::PlayerStatus);
    EXPECT_EQ(logic().getOtherPlayer().id, 1);
}

TEST_F(Friends, OnlyAnOutstandingInvitationIsAcknowledged) {
    open(UIFriendList::create());
    tap(widget("ListView_Main/Panel_Add/ImageView_Back/Button_AddFriend"));
    play(0.5f);
    const auto invite = [] {
        widget("ImageView_Search").get<ui::TextField>("TextField_BuddyName").setText(" Mira ");
        tap(widget("ImageView_Search/Button_Search"));
        play(0.1f);
    };

    // S2CVoid does not say what it answers, so it counts as an acknowledgement only while an
    // invitation is waiting. Here none has been sent.
    receive(S2CVoid());
    EXPECT_FALSE(showsToast());

    S2CError refusal;
    refusal.errorCode = static_cast<int>(ServerError::FriendAlready);
    // The answer is set up before the tap that triggers the request. The refusal settles the
    // invitation, so the S2CVoid after it must raise no toast.
    server.answer<C2SFriendInvite>(refusal);
    invite();
    UIBase::stopIndicator();
    receive(S2CVoid());
    EXPECT_FALSE(showsToast());

    server.answer<C2SFriendInvite>(S2CVoid());
    invite();
    EXPECT_TRUE(showsToast());
    EXPECT_EQ(server.last(C2SFriendInvite::kType)["friendName"].asString(), "Mira");
}

TEST_F(Friends, AnAnswerRemovesTheInvitationThatItNames) {
    player().friends.addInvitation(1, "Ann", {});
    player().friends.addInvitation(2, "Bob", {});
    open(UIFriendInvite::create());
    tap(widget("ListView_Main/Template_Invitation/ImageView_Back/Button_Decline"));
    play(0.1f);
    EXPECT_FALSE(server.last(C2SFriendInvitationAnswer::kType)["answer"].asBool());

    S2CFriendInvitationAnswer late;
    // The reply names sender 2, so Bob's entry goes and Ann's is the one left.
    late.senderId = 2;
    receive(late);
    EXPECT_THAT(listed("Label_Desc"), ElementsAre(localize("friend.request", "Ann")));
}

} // namespace
} // namespace test
