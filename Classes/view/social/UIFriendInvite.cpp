/*
 * Shows the received invitations as cards and answers them. The list is rebuilt whenever the
 * invitations change, while an answered one leaves only when its reply event comes in. m_senderIds
 * runs parallel to the rows and leads from a reply to its card.
 */
#include "Classes/view/social/UIFriendInvite.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/PortraitHelper.h"

#include <algorithm>

namespace {

constexpr float kHeightAroundInvitations = 240;

} // namespace

void UIFriendInvite::onLocalize() {
    // Addressed by its path in the layout, so this has to happen before useItemModel takes the
    // template out.
    addWidgetsToLocalizeList("Template_Invitation/ImageView_Back",
                             {"Button_Decline/Label_Text", "Button_Accept/Label_Text"});
    addWidgetsToLocalizeList(kMainPath, {"Panel_Empty/Label_Text"});
    UIFriendBase::onLocalize();
}

void UIFriendInvite::onAdjustLayout() {
    UIFriendBase::onAdjustLayout();
    // The list is 34 lower than the frame, which the base has sized with 206 instead of 240.
    getList().setHeight(getWinSize().height - kHeightAroundInvitations);
}

bool UIFriendInvite::doInit() {
    UIFriendBase::doInit();
    useItemModel("Template_Invitation");
    return true;
}

void UIFriendInvite::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    MsgMan::getInstance().getInvitationList();
    // Opening the inbox counts as having seen the invitations; UIFriendList reads this flag for
    // its badge.
    LogicMan::getInstance().getPlayer().hasNewInvitation = false;

    listen(kEventTypeInviteListUpdate, &UIFriendInvite::onEventInvitationList);
    listen(kEventTypeReplyFriendInvite, &UIFriendInvite::onEventReplyInvite);
    // Shows the invitations already held, without waiting for the reply to the request above.
    onEventInvitationList();
}

void UIFriendInvite::onEventInvitationList() {
    stopIndicator();
    // Ids and rows are emptied together, so that both start again at index 0.
    m_senderIds.clear();
    getList().removeAllItems();
    for (const FriendInvitation& invitation : getFriendMan().getInvitations())
        addInvitationItem(invitation);
    updateEmptyNote();
}

void UIFriendInvite::addInvitationItem(const FriendInvitation& invitation) {
    const ui::Widget& card = getList().pushBackDefaultItem()->get("ImageView_Back");
    card.get<ui::Text>("Label_Desc").setString(localize("friend.request", invitation.name));
    PortraitHelper::getInstance().loadPortrait(&card.get<ui::ImageView>("ImageView_Portrait"), invitation.portrait);
    // The id is copied into the handlers, because the reference to the invitation need not last
    // until a tap.
    onClick(card.get("Button_Decline"), [this, id = invitation.id] { onBtnReply(id, false); });
    onClick(card.get("Button_Accept"), [this, id = invitation.id] { onBtnReply(id, true); });
    m_senderIds.push_back(invitation.id);
}

void UIFriendInvite::onBtnReply(int64_t senderId, bool accept) {
    MsgMan::getInstance().replyFriendInvite(senderId, accept);
    startIndicator(localize("Sending..."));
}

void UIFriendInvite::onEventReplyInvite(const ReplyFriendInviteEvent& event) {
    stopIndicator();
    // The sender may be gone after a rebuild; then no row is removed, but the hint still appears.
    // The row goes first, since its index comes from the iterator that erase invalidates.
    if (const auto sender = std::ranges::find(m_senderIds, event.senderId); sender != m_senderIds.end()) {
        getList().removeItem(static_cast<int>(sender - m_senderIds.begin()));
        m_senderIds.erase(sender);
    }
    updateEmptyNote();
    showHints(localize(event.accepted ? "friend.accept" : "friend.refuse"));
}
