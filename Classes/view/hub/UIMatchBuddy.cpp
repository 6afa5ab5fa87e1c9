/*
 * Reuses the search panel without its name field, for a random opponent or a rematch. The base
 * class wires the buttons, whose virtual handlers land here, and its start event handler takes
 * over once a match begins.
 */
#include "Classes/view/hub/UIMatchBuddy.h"

#include "Classes/logic/requests/MsgMan.h"
#include "Classes/view/base/PanelFactory.h"

void UIMatchBuddy::onAdjustLayout() {
    get("ImageView_Back/ImageView_NamePanel").setVisible(false);
    // The name panel is hidden, so the buttons move up under the bet panel.
    placeButtonsUnder(get("ImageView_Back/ImageView_BetPanel"));
}

bool UIMatchBuddy::doInit() {
    setText("ImageView_Back/ImageView_Top/ImageView_Title/Label_Text", localize(isRematch() ? "Rematch" : "Match Me"));
    return UISearchUser::doInit();
}

void UIMatchBuddy::onEnterTransitionDidFinish() {
    UISearchUser::onEnterTransitionDidFinish();
    listen(kEventTypeMatchBuddy, &UIMatchBuddy::onEventMatchBuddy);
}

// With a random opponent, "any" is the server's to choose.
void UIMatchBuddy::onBtnSearch(Ref*) {
    // A rematch needs a definite stake, so kAnyBet is drawn here. Otherwise -1 goes through as it
    // is, and passes checkCanPay for any gold from -1 up.
    const int bet = isRematch() && getSelectedBet() == kAnyBet ? getRandomBet() : getSelectedBet();
    if (!checkCanPay(bet))
        return;
    if (isRematch())
        MsgMan::getInstance().inviteOpponent2(m_opponentId, bet);
    else
        MsgMan::getInstance().matchMe(bet);
    startIndicator(localize("Matching..."));
}

void UIMatchBuddy::onEventMatchBuddy(const MatchBuddyFinishEvent& event) {
    // The indicator stays up until the start event stops it.
    if (event.found)
        return startIndicator(localize("Entering..."));
    stopIndicator();
    showMsgBox(localize("matchme.later"));
}

// The board that offered a rematch has no match to go back to.
void UIMatchBuddy::onBtnCancel(Ref*) {
    if (isSwitching())
        return;
    const PanelId last = getLastPanel();
    switchTo(createPanelByID(last == PanelId::GameMatch ? PanelId::Hub : last), Transition::MoveInFromLeft);
}

void UIMatchBuddy::onMsgBoxInfo(MsgBoxResult) {
    popLastPanel();
    switchTo(createPanelByID(PanelId::Hub), Transition::MoveInFromTop);
}
