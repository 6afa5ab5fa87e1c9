#pragma once

#include "Classes/view/social/UIFriendBase.h"

/// The inbox of the players who want to be my friend.
class UIFriendInvite : public UIScreen<UIFriendInvite, UIFriendBase> {
public:
    UIFriendInvite() : UIScreen("Cubehall/FriendInvite.csb", PanelId::FriendInvite) {}

    void onEnterTransitionDidFinish() override;

private:
    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;

    void onEventInvitationList();
    void addInvitationItem(const FriendInvitation& invitation);
    void onBtnReply(int64_t senderId, bool accept);
    void onEventReplyInvite(const ReplyFriendInviteEvent& event);
    void updateEmptyNote() { get(kMainPath).get("Panel_Empty").setVisible(m_senderIds.empty()); }

    /// Entry i belongs to row i.
    std::vector<int64_t> m_senderIds;
};
