#pragma once

#include "Classes/protocol/SocialMessages.h"
#include "server/base/World.h"

namespace server {

/// One direction of a friendship; the other has a row of its own.
struct Friendship {
    static constexpr auto kTable = "friendships";
    Id id = 0;
    Id userId = 0;
    Id friendId = 0;
    Seconds lastMatchAt = 0; ///< 0 until the two have played as friends.

    static void fields(auto& self, auto&& field) {
        field("userId", self.userId);
        field("friendId", self.friendId);
        field("lastMatchAt", self.lastMatchAt);
    }
};

/// An offer of friendship that waits for its answer.
struct Invitation {
    static constexpr auto kTable = "invitations";
    Id id = 0;
    Id senderId = 0;
    Id receiverId = 0;

    static void fields(auto& self, auto&& field) {
        field("senderId", self.senderId);
        field("receiverId", self.receiverId);
    }
};

namespace friends {

[[nodiscard]] bool areFriends(World& world, Id one, Id other);
/// Makes the two friends, or renews their friendship.
void befriend(World& world, Id one, Id other, Seconds lastMatchAt = 0);
/// Notes that the two have just played, if they are friends.
void noteMatch(World& world, Id one, Id other);
/// Two who offer each other their friendship are friends at once.
void offer(World& world, Id senderId, Id receiverId);
void onHouseAnswers(World& world, Id invitationId);

void list(Call& call, const C2SFriendList& request);
void invite(Call& call, const C2SFriendInvite& request);
void listInvitations(Call& call, const C2SFriendInvitationList& request);
void answerInvitation(Call& call, const C2SFriendInvitationAnswer& request);

} // namespace friends
} // namespace server
