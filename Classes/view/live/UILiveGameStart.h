#pragma once

#include "Classes/view/base/UIBase.h"

/// The two ways into a live match: with a friend, or with whoever is waiting.
class UILiveGameStart : public UIScreen<UILiveGameStart> {
public:
    UILiveGameStart() : UIScreen("Cubehall/LiveGameStart.csb", PanelId::LiveGameStart) {}

    void onBtnClose(Ref* sender) override;

private:
    void onLocalize() override;
    bool doInit() override;

    void onBtnMatchFriend();
    void onBtnMatchMe();
};
