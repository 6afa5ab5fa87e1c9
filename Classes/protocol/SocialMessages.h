#pragma once

#include "Classes/protocol/Message.h"

#include <cstdint>
#include <string>
#include <vector>

/// One of my friends.
struct FriendItem : qel::StreamRecord<FriendItem> {
    int64_t friendId = 0;
    std::string friendName;
    std::string friendPortrait;
    int64_t lastGamblingTime = 0;

    static void fields(auto& self, auto&& field) {
        field("friendId", self.friendId);
        field("friendName", self.friendName);
        field("friendPortrait", self.friendPortrait);
        field("lastGamblingTime", self.lastGamblingTime);
    }
};

/// A player who wants to be my friend.
struct FriendInvitationItem : qel::StreamRecord<FriendInvitationItem> {
    int64_t senderId = 0;
    std::string senderName;
    std::string senderPortrait;

    static void fields(auto& self, auto&& field) {
        field("senderId", self.senderId);
        field("senderName", self.senderName);
        field("senderPortrait", self.senderPortrait);
    }
};

/// A gift that a player has received.
struct GiftReceivedItem : qel::StreamRecord<GiftReceivedItem> {
    int64_t giftId = 0;
    int64_t gamblingId = 0; ///< -1 outside a match.
    int64_t giverId = 0;
    std::string giverName;
    std::string giverPortrait;
    int64_t receiveTime = 0;
    bool notSeen = false;

    static void fields(auto& self, auto&& field) {
        field("giftId", self.giftId);
        field("gamblingId", self.gamblingId);
        field("giverId", self.giverId);
        field("giverName", self.giverName);
        field("giverPortrait", self.giverPortrait);
        field("receiveTime", self.receiveTime);
        field("notSeen", self.notSeen);
    }
};

/// Buys a gift for a player.
struct C2SGiftGive : Request<C2SGiftGive, 100028> {
    int64_t giftId = 0;
    int64_t opponentId = 0;
    int64_t gamblingId = 0; ///< -1 outside a match.

    static void fields(auto& self, auto&& field) {
        field("giftId", self.giftId);
        field("opponentId", self.opponentId);
        field("gamblingId", self.gamblingId);
    }
};

/// Asks for a page of the gifts that a player has received.
struct C2SGiftReceivedList : Request<C2SGiftReceivedList, 100029> {
    int64_t userId = 0;
    int index = 0; ///< How many are listed already.

    static void fields(auto& self, auto&& field) {
        field("userId", self.userId);
        field("index", self.index);
    }
};

/// Asks for my friends.
struct C2SFriendList : Request<C2SFriendList, 100030> {};

/// Invites a player to be my friend; S2CVoid confirms it.
struct C2SFriendInvite : Request<C2SFriendInvite, 100031> {
    std::string friendName;

    static void fields(auto& self, auto&& field) { field("friendName", self.friendName); }
};

/// Asks for the invitations that wait for my answer.
struct C2SFriendInvitationList : Request<C2SFriendInvitationList, 100032> {};

/// Accepts or declines a friend invitation.
struct C2SFriendInvitationAnswer : Request<C2SFriendInvitationAnswer, 100033> {
    int64_t senderId = 0;
    bool answer = false;

    static void fields(auto& self, auto&& field) {
        field("senderId", self.senderId);
        field("answer", self.answer);
    }
};

/// The gift has been given.
struct S2CGiftGive : Reply<S2CGiftGive, 200029> {
    int64_t giftId = 0;
    int64_t opponentId = 0;
    int64_t gamblingId = 0;

    static void fields(auto& self, auto&& field) {
        field("giftId", self.giftId);
        field("opponentId", self.opponentId);
        field("gamblingId", self.gamblingId);
    }
};

/// A page of the gifts that a player has received.
struct S2CGiftReceivedList : Reply<S2CGiftReceivedList, 200030> {
    int64_t userId = 0;
    std::vector<GiftReceivedItem> giftList;

    static void fields(auto& self, auto&& field) {
        field("userId", self.userId);
        field("giftList", self.giftList);
    }
};

/// All my friends.
struct S2CFriendList : Reply<S2CFriendList, 200031> {
    std::vector<FriendItem> friendList;

    static void fields(auto& self, auto&& field) { field("friendList", self.friendList); }
};

/// All the invitations that wait for my answer.
struct S2CFriendInvitationList : Reply<S2CFriendInvitationList, 200032> {
    std::vector<FriendInvitationItem> friendInvitationList;

    static void fields(auto& self, auto&& field) { field("friendInvitationList", self.friendInvitationList); }
};

/// Confirms my answer to a friend invitation.
struct S2CFriendInvitationAnswer : Reply<S2CFriendInvitationAnswer, 200033> {
    int64_t senderId = 0;
    bool answer = false;
    FriendItem friendData; ///< The new friend, when I have accepted.

    static void fields(auto& self, auto&& field) {
        field("senderId", self.senderId);
        field("answer", self.answer);
        field("friendData", self.friendData);
    }
};
