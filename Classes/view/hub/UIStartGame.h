/*
 * Declares the panel that offers the kinds of match, with one handler for each button.
 */
#pragma once

#include "Classes/view/base/UIBase.h"

/// The four ways to start a turn-based match.
class UIStartGame : public UIScreen<UIStartGame> {
public:
    UIStartGame() : UIScreen("Cubehall/StartGame.csb", PanelId::StartGame) {}

    void onBtnPlayWithFriends(Ref* sender);
    void onBtnMatchMe(Ref* sender);
    void onBtnUserName(Ref* sender);
    void onBtnLocalGame(Ref* sender);
    void onBtnClose(Ref* sender) override;

    void onEnterTransitionDidFinish() override;

private:
    void onLocalize() override;
    bool doInit() override;
    // Takes no event, because the board opens in the same way for whichever match has started.
    void onEventStartGame();
};
