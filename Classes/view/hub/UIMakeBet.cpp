/*
 * Runs a chain of callbacks: the face-off leads to the filling of the pot, and that to the board.
 */
#include "Classes/view/hub/UIMakeBet.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/view/board/UIGameMatch.h"

// The match is taken once, at construction, so it must be current before create() is called.
UIMakeBet::UIMakeBet() : UIScreen("Cubehall/MakeBet.csb"), m_match(LogicMan::getInstance().getCurMatch()) {}

void UIMakeBet::onLocalize() {
    addWidgetToLocalizeList("ImageView_Back/Label_Text");
}

bool UIMakeBet::doInit() {
    m_table.bind(getRootWidget());
    return true;
}

void UIMakeBet::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    updateData();
    m_table.faceOff([this] { startGoldAnim(); });
    playSound("audio/pop_dlg.mp3");
}

void UIMakeBet::updateData() {
    // Without a match the table stays unfilled, but the animation still runs.
    if (!m_match)
        return;
    m_table.showPlayers(m_match->opponent);
    m_table.showStake(m_match->bet);
}

void UIMakeBet::startGoldAnim() {
    m_table.fillPot(get("ImageView_Back/ImageView_VSBack/ImageView_VS"), [this] { startGame(); });
}

void UIMakeBet::startGame() {
    if (UIBase* screen = getParentScreen())
        screen->switchTo(UIGameMatch::create(), Transition::MoveInFromRight);
}
