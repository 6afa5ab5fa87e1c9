#include "tests/server/ServerTest.h"

namespace test {
namespace {

using Social = ServerTest;

constexpr int64_t kRose = 2;
constexpr int64_t kCrown = 8;

std::string textOf(const std::vector<GamblingChatItem>& lines) {
    std::string text;
    for (const GamblingChatItem& line : lines)
        text += line.content;
    return text;
}

TEST_F(Social, AnInvitationMakesFriendsOnlyWhenItIsAccepted) {
    EXPECT_EQ(ann.ask<C2SFriendInvite>(ann.name).error(), ServerError::FriendSelf);
    EXPECT_EQ(bob.ask<C2SFriendInvitationAnswer>(ann.id, true).error(), ServerError::FriendInvitationNotExist);
    for (const bool accept : {false, true}) {
        ann.ask<C2SFriendInvite>(bob.name);
        EXPECT_THAT(ann.ask<C2SFriendInvite>(bob.name), isBatch<S2CVoid>());
        EXPECT_THAT(bob.ask<C2SFriendInvitationList>().get<S2CFriendInvitationList>().friendInvitationList, SizeIs(2))
            << "Ann's, and a house player's welcome";
        bob.ask<C2SFriendInvitationAnswer>(ann.id, accept);
        EXPECT_THAT(ann.ask<C2SFriendList>().get<S2CFriendList>().friendList, SizeIs(accept ? 1 : 0));
    }
    EXPECT_EQ(bob.ask<C2SFriendInvite>(ann.name).error(), ServerError::FriendAlready);
}

TEST_F(Social, ChatLinesArriveOnceAndPageInTheOrderThatTheClientStoresThem) {
    EXPECT_EQ(ann.ask<C2SGamblingChat>(bob.id, "a stranger").error(), ServerError::GamblingChatError);
    befriend(ann, bob);
    for (const char letter : std::string("abcdefghijkl")) {
        const std::string line(1, letter);
        EXPECT_EQ(textOf(ann.ask<C2SGamblingChat>(bob.id, line).get<S2CGamblingChat>().gamblingChatItemList), line);
    }
    EXPECT_THAT(bob.ask<C2SGamblingProgress>().get<S2CGamblingNewChatMark>().opponentIdList, ElementsAre(ann.id));
    for (const char* expected : {"abcdefghij", "kl"})
        EXPECT_EQ(textOf(bob.ask<C2SGamblingChatProgress>(ann.id).get<S2CGamblingChat>().gamblingChatItemList),
                  expected);
    EXPECT_THAT(bob.ask<C2SGamblingChatProgress>(ann.id), isBatch<>());

    const auto history = [&](ChatPage page, int64_t before) {
        return bob.ask<C2SGamblingChatRecord>(ann.id, page, before).get<S2CGamblingChatRecord>().gamblingChatItemList;
    };
    const auto newest = history(ChatPage::Newest, 0);
    ASSERT_EQ(textOf(newest), "cdefghijkl");
    const auto older = history(ChatPage::Older, newest.front().recordId);
    ASSERT_EQ(textOf(older), "ba");
    EXPECT_THAT(history(ChatPage::Older, older.back().recordId), IsEmpty());
}

TEST_F(Social, AGiftIsPaidForAndShownOnceOnTheBoardAndOnceAsNewInTheList) {
    const int64_t match = invite(ann, bob.name, 0);
    move(ann, match, Box::Ones);
    EXPECT_EQ(ann.ask<C2SGiftGive>(99, bob.id, match).error(), ServerError::GiftNotExist);
    EXPECT_EQ(ann.ask<C2SGiftGive>(kRose, bob.id, match + 1).error(), ServerError::GamblingNotExist);
    EXPECT_EQ(ann.ask<C2SGiftGive>(kRose, bob.id, match).get<S2CUserGold>().gold, kGold - 100);
    EXPECT_EQ(ann.ask<C2SGiftGive>(kCrown, bob.id, -1).get<S2CUserDiamond>().diamond, 0);
    EXPECT_EQ(ann.ask<C2SGiftGive>(kCrown, bob.id, -1).error(), ServerError::DiamondNotEnough);

    EXPECT_THAT(bob.ask<C2SGamblingProgress>().get<S2CGamblingNewGiftMark>().gamblingIdList, ElementsAre(match));
    EXPECT_THAT(bob.ask<C2SGamblingData>(match).get<S2CGamblingData>().myData.newGiftList, ElementsAre(kRose));
    const auto again = bob.ask<C2SGamblingData>(match).get<S2CGamblingData>();
    EXPECT_THAT(again.myData.newGiftList, IsEmpty());
    EXPECT_EQ(again.myData.lastGiftId, kRose);
    EXPECT_EQ(again.opponentData.lastGiftId, -1);

    ann.ask<C2SGiftReceivedList>(bob.id, 0);
    for (const bool isNew : {true, false}) {
        EXPECT_EQ(bob.ask<C2SUserNotice>().get<S2CUserNotice>().newGift, isNew);
        EXPECT_EQ(bob.ask<C2SGiftReceivedList>(bob.id, 0).get<S2CGiftReceivedList>().giftList.at(1).notSeen, isNew);
    }
}

TEST_F(Social, AHouseFriendReturnsAGiftChatsInvitesAndChallenges) {
    const int64_t oscar = befriendHouse(ann);
    ann.ask<C2SGiftGive>(kRose, oscar, -1);
    for (const char* line : {"Hello, are you alive?", "A match?", "Let's play LIVE!"})
        ann.ask<C2SGamblingChat>(oscar, line);
    pass(10s);

    EXPECT_EQ(ann.ask<C2SGiftReceivedList>(ann.id, 0).get<S2CGiftReceivedList>().giftList.at(0).giverName, "Oscar");
    EXPECT_THAT(ann.ask<C2SGamblingChatProgress>(oscar).get<S2CGamblingChat>().gamblingChatItemList, SizeIs(3));
    EXPECT_THAT(poll(ann), ElementsAre(MatchStatus::Invited));
    EXPECT_THAT(ann.takePushes(), (isBatch<S2CLiveFriendNoticePush, S2CGamblingPlayPush>()));
    const auto state = ann.ask<C2SLiveMatchFriendAnswer>(true, oscar).get<S2CLiveGamblingData>();
    EXPECT_EQ(state.status, static_cast<int>(LiveStatus::MyTurn));

    ann.ask<C2SLiveGamblingSurrender>(state.liveGamblingId);
    ann.ask<C2SLiveMatchFriend>(oscar, 100);
    pass(3s);
    EXPECT_THAT(ann.takePushes(), isBatch<S2CLiveFriendAnswerPush>());
}

} // namespace
} // namespace test
