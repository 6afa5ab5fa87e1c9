#pragma once

#include "Classes/view/base/FriendRows.h"
#include "Classes/view/social/UIFriendBase.h"

/// My friends, to play, chat with or look at. A panel slides in over the list to invite a new one by name.
class UIFriendList : public UIScreen<UIFriendList, UIFriendBase> {
public:
    UIFriendList() : UIScreen("Cubehall/FriendList.csb", PanelId::FriendList) {}

    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;

    [[nodiscard]] ui::Widget& getAddRow() const { return getList().get("Panel_Add"); }
    [[nodiscard]] ui::Widget& getTitleRow() const { return getList().get("Panel_Title"); }
    [[nodiscard]] ui::Widget& getSearchPanel() const { return get(kMainPath).get("ImageView_Search"); }
    void updateInvitationBadge();

    void onEventFriendList();
    void bindFriendItem(ui::Widget& card, const Friend& buddy);
    void onImgPortrait();
    void onEventShowInfo();
    void onBtnPlay();
    void onBtnChat();

    void onBtnAddFriend() { togglePanel(true); }
    void onBtnCancelSearch() { togglePanel(false); }
    void togglePanel(bool show);
    void onBtnSearch();
    void onEventInviteFriendOK();
    void onEventInviteFriendFail() { m_isInviting = false; }

    FriendRows m_rows;
    ui::EditBox* m_nameInput = nullptr;
    /// Other requests get the same empty acknowledgement as an invitation.
    bool m_isInviting = false;
};
