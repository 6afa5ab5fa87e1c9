/*
 * Leads from the start panel to the setup screens, or starts a local game directly. The setup
 * screens are pushed on the history so that the player can come back here. A start event opens the
 * board.
 */
#include "Classes/view/hub/UIStartGame.h"

#include "Classes/view/base/PanelFactory.h"
#include "Classes/view/board/UIGameMatch.h"
#include "Classes/view/hub/UICubehall.h"
#include "Classes/view/hub/UIMatchBuddy.h"

void UIStartGame::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back/ImageView_Top", {"ImageView_Title", "ImageView_Title/Label_Text"});
    // Each of the four buttons has a caption and a description under the same child names.
    for (const char* button : {"Button_PlayWithFriends", "Button_MatchMe", "Button_UserName", "Button_LocalGame"})
        addWidgetsToLocalizeList(std::string("ImageView_Back/") + button, {"Label_Text", "Label_Desc"});
}

bool UIStartGame::doInit() {
    onClick("ImageView_Back/ImageView_Top/Button_Close", &UIStartGame::onBtnClose);
    onClick("ImageView_Back/Button_PlayWithFriends", &UIStartGame::onBtnPlayWithFriends);
    onClick("ImageView_Back/Button_MatchMe", &UIStartGame::onBtnMatchMe);
    onClick("ImageView_Back/Button_UserName", &UIStartGame::onBtnUserName);
    onClick("ImageView_Back/Button_LocalGame", &UIStartGame::onBtnLocalGame);
    return true;
}

void UIStartGame::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    listen(kEventTypeStartNewGame, &UIStartGame::onEventStartGame);
}

void UIStartGame::onBtnPlayWithFriends(Ref*) {
    switchTo(createPanelByID(PanelId::FriendList), Transition::MoveInFromRight, History::Push);
}

void UIStartGame::onBtnMatchMe(Ref*) {
    switchTo(UIMatchBuddy::create(), Transition::MoveInFromRight, History::Push);
}

void UIStartGame::onBtnUserName(Ref*) {
    switchTo(UISearchUser::create(), Transition::MoveInFromRight, History::Push);
}

void UIStartGame::onBtnLocalGame(Ref*) {
    // Does not switch screens itself; that is left to onEventStartGame.
    LogicMan::getInstance().localCreateGame();
}

void UIStartGame::onBtnClose(Ref*) {
    // Builds a new hub instead of going back through the history.
    switchTo(UICubehall::create(), Transition::MoveInFromTop);
}

void UIStartGame::onEventStartGame() {
    // Goes straight to the board, with no stake dialog in between.
    switchTo(UIGameMatch::create(), Transition::MoveInFromRight);
}
