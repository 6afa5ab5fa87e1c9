/*
 * Keeps friendships and the invitations that lead to them. An invitation is a single row from
 * sender to receiver, while a friendship is two mirrored rows, which `befriend` alone writes.
 * Players reach it through `offer` when both have invited each other, through `answerInvitation`,
 * or through a timer when the receiver is a house player. `noteMatch` reuses it to move the time
 * of the last match forward.
 */
#include "server/social/Friends.h"

#include "server/base/Timers.h"
#include "server/house/House.h"
#include "server/players/User.h"

#include <utility>

namespace server::friends {
namespace {

// An invitation has a direction: swapping the two ids looks for the opposite offer, as `offer`
// does.
std::optional<Invitation> findInvitation(World& world, Id senderId, Id receiverId) {
    return world.db.find<Invitation>("receiverId = ? AND senderId = ?", receiverId, senderId);
}

FriendItem describe(Call& call, Id friendId, Seconds lastMatchAt) {
    const auto user = call.db.get<User>(friendId);
    FriendItem item;
    item.friendId = user.id;
    item.friendName = user.name;
    item.friendPortrait = user.portraitUrl(call.origin);
    item.lastGamblingTime = lastMatchAt;
    return item;
}

S2CFriendList makeList(Call& call) {
    S2CFriendList reply;
    for (const Friendship& friendship : call.db.all<Friendship>("userId = ?", call.userId))
        reply.friendList.push_back(describe(call, friendship.friendId, friendship.lastMatchAt));
    return reply;
}

} // namespace

// One direction is enough to check, since `befriend` writes both.
bool areFriends(World& world, Id one, Id other) {
    return world.db.contains<Friendship>("userId = ? AND friendId = ?", one, other);
}

void befriend(World& world, Id one, Id other, Seconds lastMatchAt) {
    // The first pass handles `one` to `other`, the second the reverse. Each clears the invitation
    // and the friendship in its direction before saving a new row, so a repeated call leaves no
    // duplicates and no invitation stays open between friends. The new `lastMatchAt` replaces the
    // old one.
    for (const auto& [from, to] : {std::pair(one, other), std::pair(other, one)}) {
        world.db.remove<Invitation>("receiverId = ? AND senderId = ?", to, from);
        world.db.remove<Friendship>("userId = ? AND friendId = ?", from, to);
        Friendship friendship{.userId = from, .friendId = to, .lastMatchAt = lastMatchAt};
        world.db.save(friendship);
    }
}

void noteMatch(World& world, Id one, Id other) {
    if (areFriends(world, one, other))
        befriend(world, one, other, world.now);
}

void offer(World& world, Id senderId, Id receiverId) {
    // The opposite offer is looked for first, because it turns this one into an acceptance and
    // nothing needs to be stored.
    if (findInvitation(world, receiverId, senderId))
        return befriend(world, senderId, receiverId);
    // A repeated offer changes nothing, so it neither adds a second row nor sets a second timer.
    if (findInvitation(world, senderId, receiverId))
        return;
    Invitation invitation{.senderId = senderId, .receiverId = receiverId};
    world.db.save(invitation);
    if (users::isHouse(world, receiverId))
        setTimer(world, Alarm::HouseAnswersInvitation, invitation.id, house::kAnswerTime);
}

void onHouseAnswers(World& world, Id invitationId) {
    // The invitation may be gone when the timer rings, for instance because the two became friends
    // in the meantime; then there is nothing to answer.
    if (const auto invitation = world.db.find<Invitation>(invitationId))
        befriend(world, invitation->senderId, invitation->receiverId);
}

void list(Call& call, const C2SFriendList&) {
    call.send(makeList(call));
}

void invite(Call& call, const C2SFriendInvite& request) {
    const Id receiverId = users::withName(call, request.friendName).id;
    // `offer` checks neither for the caller's own id nor for an existing friendship, so both must
    // be refused here.
    require(receiverId != call.userId, ServerError::FriendSelf);
    require(!areFriends(call, call.userId, receiverId), ServerError::FriendAlready);
    offer(call, call.userId, receiverId);
    call.send(S2CVoid());
}

void listInvitations(Call& call, const C2SFriendInvitationList&) {
    S2CFriendInvitationList reply;
    for (const Invitation& invitation : call.db.all<Invitation>("receiverId = ? ORDER BY id", call.userId)) {
        const auto sender = call.db.get<User>(invitation.senderId);
        FriendInvitationItem& item = reply.friendInvitationList.emplace_back();
        item.senderId = sender.id;
        item.senderName = sender.name;
        item.senderPortrait = sender.portraitUrl(call.origin);
    }
    call.send(reply);
}

void answerInvitation(Call& call, const C2SFriendInvitationAnswer& request) {
    // The invitation goes whatever the answer is, and a second answer to it fails with the error.
    call.db.remove(
        required(findInvitation(call, request.senderId, call.userId), ServerError::FriendInvitationNotExist));
    S2CFriendInvitationAnswer reply;
    reply.senderId = request.senderId;
    reply.answer = request.answer;
    if (request.answer) {
        befriend(call, call.userId, request.senderId);
        // The 0 matches the row that `befriend` has just written with its default time. After a
        // refusal `friendData` stays blank.
        reply.friendData = describe(call, request.senderId, 0);
    }
    call.send(reply);
}

} // namespace server::friends
