/*
 * Offers the ways into a live match and replaces itself with the screen chosen, or with the hub on
 * closing.
 */
#include "Classes/view/live/UILiveGameStart.h"

#include "Classes/view/base/PanelFactory.h"
#include "Classes/view/live/UILiveSelectBet.h"
#include "Classes/view/live/UILiveSelectFriend.h"

void UILiveGameStart::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back", {"ImageView_Top/ImageView_Title/Label_Text", "Label_Motto",
                                                "Label_Rules", "Button_PlayWithFriends", "Button_RandomMatch"});
}

bool UILiveGameStart::doInit() {
    onClick("ImageView_Back/ImageView_Top/Button_Close", &UILiveGameStart::onBtnClose);
    onClick("ImageView_Back/Button_PlayWithFriends", &UILiveGameStart::onBtnMatchFriend);
    onClick("ImageView_Back/Button_RandomMatch", &UILiveGameStart::onBtnMatchMe);
    return true;
}

void UILiveGameStart::onBtnMatchFriend() {
    // Playing with a friend begins with choosing the friend, whereas a random match goes straight
    // to the bet.
    switchTo(UILiveSelectFriend::create(), Transition::MoveInFromRight);
}

void UILiveGameStart::onBtnMatchMe() {
    switchTo(UILiveSelectBet::create(), Transition::MoveInFromRight);
}

void UILiveGameStart::onBtnClose(Ref*) {
    // The hub is built from its id by the factory, so its class need not be known here.
    switchTo(createPanelByID(PanelId::Hub), Transition::MoveInFromTop);
}
