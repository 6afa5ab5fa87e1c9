#pragma once

#include "Classes/view/base/FriendRows.h"
#include "Classes/view/base/UIBase.h"

/// The player's friends, one of whom is to be challenged to a live match.
class UILiveSelectFriend : public UIScreen<UILiveSelectFriend> {
public:
    UILiveSelectFriend() : UIScreen("Cubehall/LiveSelectFriend.csb", PanelId::LiveSelectFriend) {}

    void onEnterTransitionDidFinish() override;
    void onBtnClose(Ref* sender) override;

private:
    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;

    void onEventFriendList();
    void onBtnPlay();
    void onMsgBoxNoFriends() { onBtnClose(nullptr); }

    FriendRows m_friends;
};
