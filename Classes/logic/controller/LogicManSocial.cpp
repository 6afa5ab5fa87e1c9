/*
 * Keeps friends, invitations, chat lines and gifts in step with the server. Friend and invitation
 * replies replace the whole list held, while chat lines and gift pages are added to what is there.
 * Gift pages are asked for one at a time: m_awaitedGiftsOwner names the user whose page is on its
 * way, and it is reset by the reply, by a failure or by clearGifts.
 */
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/EventMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/Track.h"
#include "Classes/protocol/ChatMessages.h"
#include "Classes/protocol/SocialMessages.h"

#include <set>

namespace {

// Serves both the full list and the single friend that comes with an accepted invitation, so both
// fill the same fields.
Friend friendOf(const FriendItem& item) {
    Friend buddy;
    buddy.id = item.friendId;
    buddy.name = item.friendName;
    buddy.portrait = item.friendPortrait;
    buddy.lastMatchTime = item.lastGamblingTime;
    return buddy;
}

Player::Gift giftOf(const GiftReceivedItem& item) {
    Player::Gift gift;
    gift.giftId = item.giftId;
    gift.matchId = item.gamblingId;
    gift.giverId = item.giverId;
    gift.giverName = item.giverName;
    gift.giverPortrait = item.giverPortrait;
    gift.receiveTime = item.receiveTime;
    gift.isNew = item.notSeen;
    return gift;
}

// The event is raised even when no lines came, so a screen that waits for a page still hears that
// it has been answered.
void takeChatLines(ChatMessageMan& chat, int64_t partner, const std::vector<GamblingChatItem>& lines, bool areNew) {
    for (const GamblingChatItem& line : lines)
        chat.addChatMessage(partner, static_cast<int>(line.recordId), line.senderId, line.content, line.createTime,
                            areNew);
    EventMan::raise(ChatMsgUpdateEvent(areNew));
}

} // namespace

void LogicMan::onPrtcFriendList(const S2CFriendList& reply) {
    m_player.friends.removeAllFriends();
    for (const FriendItem& item : reply.friendList)
        m_player.friends.addFriend(friendOf(item));
    EventMan::raise(kEventTypeFriendListChange);
}

void LogicMan::onPrtcFriendInvitationList(const S2CFriendInvitationList& reply) {
    FriendMan& friends = m_player.friends;
    std::set<int64_t> knownSenders;
    // The senders have to be noted before the list is emptied, or each invitation would look new
    // at every poll. With sender 3 known and a reply of 3 and 5, only 5 sets the mark.
    for (const FriendInvitation& invitation : friends.getInvitations())
        knownSenders.insert(invitation.id);

    bool hasNewSender = false;
    friends.removeAllInvitations();
    for (const FriendInvitationItem& item : reply.friendInvitationList) {
        friends.addInvitation(item.senderId, item.senderName, item.senderPortrait);
        hasNewSender |= !knownSenders.contains(item.senderId);
    }
    if (hasNewSender) {
        m_player.hasNewInvitation = true;
        EventMan::raise(kEventTypeUserInfoChange);
    }
    EventMan::raise(kEventTypeInviteListUpdate);
}

void LogicMan::onPrtcFriendInvitationAnswer(const S2CFriendInvitationAnswer& reply) {
    // The invitation goes whether it was accepted or declined; friendData is read only when it was
    // accepted.
    m_player.friends.removeInvitationByID(reply.senderId);
    if (reply.answer)
        m_player.friends.addFriend(friendOf(reply.friendData));
    EventMan::raise(ReplyFriendInviteEvent(reply.senderId, reply.answer));
}

void LogicMan::onPrtcGamblingChat(const S2CGamblingChat& reply) {
    takeChatLines(m_player.chat, reply.opponentId, reply.gamblingChatItemList, true);
}

// A page of older lines is history the player scrolls back to, so it is not marked as new.
void LogicMan::onPrtcGamblingChatRecord(const S2CGamblingChatRecord& reply) {
    takeChatLines(m_player.chat, reply.opponentId, reply.gamblingChatItemList,
                  ChatPage{reply.recordType} != ChatPage::Older);
}

void LogicMan::onPrtcGiftGive(const S2CGiftGive& reply) {
    const GameMatchPtr match = getCurMatch();
    // The gift is noted on the match only if that match is still the current one; the tracking and
    // the event do not depend on it.
    if (match && match->id == reply.gamblingId)
        match->oppData.lastGiftId = reply.giftId;
    Track::giftSend(reply.giftId);
    EventMan::raise(kEventTypeSendGift);
}

void LogicMan::requestProfile(int64_t userId) {
    MsgMan::getInstance().getUserInfo(userId);
    MsgMan::getInstance().getUserStats(userId);
    requestFirstGiftPage(userId);
}

// True means that a page is on its way, not that this call has sent a request: while a page for
// the user is awaited, a call for any index sends nothing. The owner is set only after a
// successful send, so a refused one leaves the earlier state.
bool LogicMan::requestGiftPage(int64_t userId, int index) {
    if (m_awaitedGiftsOwner == userId)
        return true;
    if (!MsgMan::getInstance().getReceivedGiftList(
            userId, index, {.listener = &m_awaitedGiftsOwner, .onFailure = [this] { m_awaitedGiftsOwner.reset(); }}))
        return false;
    m_awaitedGiftsOwner = userId;
    return true;
}

void LogicMan::clearGifts(Player& player) {
    player.clearGifts();
    // Without this, a late failure of the dropped request could reset the wait of a newer one.
    MsgMan::getInstance().removeAllCallbacksForListener(&m_awaitedGiftsOwner);
    m_awaitedGiftsOwner.reset();
}

void LogicMan::requestFirstGiftPage(int64_t userId) {
    for (Player* holder : {&m_player, &m_otherPlayer}) {
        // Clearing also ends the wait, which lets the request for page 0 below go out. For a user
        // in neither record nothing is cleared, and a page already awaited is left to arrive.
        if (holder->id == userId)
            clearGifts(*holder);
    }
    requestGiftPage(userId, 0);
}

void LogicMan::onPrtcGiftReceivedList(const S2CGiftReceivedList& reply) {
    // A reply for another user does not end the wait: while 9 is awaited, a page for 7 leaves it
    // set.
    if (m_awaitedGiftsOwner == reply.userId)
        m_awaitedGiftsOwner.reset();
    Player& receiver = playerWithId(reply.userId);
    for (const GiftReceivedItem& item : reply.giftList)
        receiver.addGift(giftOf(item));
    // Only ever sets the mark; a page without unseen gifts leaves an earlier mark alone.
    if (std::ranges::any_of(reply.giftList, &GiftReceivedItem::notSeen)) {
        receiver.hasNewGift = true;
        EventMan::raise(kEventTypeUserInfoChange);
    }
    EventMan::raise(kEventTypeGiftListUpdate);
}
