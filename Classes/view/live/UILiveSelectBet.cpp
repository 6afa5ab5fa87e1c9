/*
 * Lets the player choose a stake, asks for a live match and then hands over to a matchmaking
 * dialog or to the game screen. A tap on a table goes through the gold checks in onBtnSelect,
 * which then sends one of two requests, depending on whether a rival was given. The answers arrive
 * as events. Their handlers first check isMatching and do nothing while the dialog is open,
 * because the dialog deals with the live events from then on.
 */
#include "Classes/view/live/UILiveSelectBet.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/view/base/ShopOffer.h"
#include "Classes/view/live/LiveStake.h"
#include "Classes/view/live/LiveTables.h"
#include "Classes/view/live/UILiveChallenge.h"
#include "Classes/view/live/UILiveGameMatch.h"
#include "Classes/view/live/UILiveGameStart.h"
#include "Classes/view/live/UILiveMatchOK.h"

namespace {

using Mode = UILiveMatchOK::Mode;

/// The height of the window that the layout places the buttons in.
constexpr float kLayoutHeight = 960;
/// Like the other buttons, that of all in advertises a tenth as its fee.
constexpr int kAdvertisedFeeDivisor = 10;

int myGold() {
    return LogicMan::getInstance().getPlayer().gold;
}

} // namespace

void UILiveSelectBet::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back",
                             {"ImageView_Top/ImageView_Title/Label_Text", "Button_BetAll/ImageView_AllIn/Label_Text"});
    for (const LiveTable& table : kLiveTables) {
        for (const char* label : {"Label_Title", "Label_BetTitle", "Label_EntryTitle"})
            addWidgetToLocalizeList(&getButton(table.buttonName).get(label));
    }
}

// Moves the buttons by the difference between the window and the layout: in a window 1136 high,
// they rise by 176. The shift starts from the current position, so a second run would add to the
// first.
void UILiveSelectBet::onAdjustLayout() {
    for (const LiveTable& table : kLiveTables) {
        ui::Widget& button = getButton(table.buttonName);
        button.setPositionY(button.getPosition().y + getWinSize().height - kLayoutHeight);
    }
}

bool UILiveSelectBet::doInit() {
    for (const LiveTable& table : kLiveTables)
        onClick(getButton(table.buttonName), [this, bet = table.bet] { onBtnSelect(bet); });
    onClick("ImageView_Back/ImageView_Top/Button_Close", &UILiveSelectBet::onBtnClose);
    return true;
}

void UILiveSelectBet::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    setText("ImageView_Back/Button_BetAll/Label_Bet", std::to_string(myGold()));
    // Integer division drops the remainder, so 1239 gold shows a fee of 123.
    setText("ImageView_Back/Button_BetAll/Label_EntryFee", std::to_string(myGold() / kAdvertisedFeeDivisor));
    listen(kEventTypeLiveMatchMeResult, &UILiveSelectBet::onEventLiveMatchMeResult);
    listen(kEventTypeLiveMatchFriendStart, &UILiveSelectBet::onEventLiveMatchFriendStart);
    listen(kEventTypeLiveMatchFriendReply, &UILiveSelectBet::onEventLiveMatchFriendFailed);
    listen(kEventTypeLiveMatchStartGame, &UILiveSelectBet::onEventLiveMatchStartGame);
}

void UILiveSelectBet::onBtnClose(Ref*) {
    switchTo(UILiveGameStart::create(), Transition::MoveInFromLeft);
}

bool UILiveSelectBet::isMatching() const {
    return findDialog<UILiveMatchOK>() != nullptr;
}

void UILiveSelectBet::onBtnSelect(int bet) {
    // Kept for onEventLiveMatchFriendStart, which works out the stake to show from it.
    m_selectedBet = bet;
    const bool isAllIn = bet == kAllInBet;
    const int allInMinimum = ConfigMan::getInstance().getGlobalConfig().betAllInMin;
    // All in is a marker rather than an amount, so it is compared with a configured minimum and
    // the other bets with the player's gold.
    if (isAllIn && myGold() < allInMinimum)
        return showMsgBox(localize("liveselectbet.allingold", allInMinimum));
    if (!isAllIn && bet > myGold())
        return offerShop(*this, ShopTab::Gold, localize("msgbox.lackmoney"),
                         toCallback<MsgBoxResult>(&UILiveSelectBet::onMsgBoxLackMoney));
    // Comes after the gold checks, so a player below the minimum is told about the gold first,
    // even with a rival.
    if (isAllIn && hasRival())
        return showMsgBox(localize("liveselectbet.notopened"));

    LogicMan::getInstance().getLiveMatch()->betTheme = bet;
    if (hasRival())
        MsgMan::getInstance().liveMatchFriend(m_rival.id, bet);
    else
        MsgMan::getInstance().liveMatchMe(bet);
    // Stays up until one of the event handlers below stops it.
    startIndicator(localize("Matching..."));
}

void UILiveSelectBet::onMsgBoxLackMoney(MsgBoxResult result) {
    answerShopOffer(*this, ShopTab::Gold, result);
}

void UILiveSelectBet::onEventLiveMatchMeResult(const LiveMatchMeResultEvent& event) {
    if (isMatching())
        return;
    stopIndicator();
    const auto dialog = UILiveMatchOK::create();
    dialog->setOpponent({event.matched ? Mode::Found : Mode::Searching, event});
    showDialog(dialog);
}

void UILiveSelectBet::onEventLiveMatchFriendStart() {
    if (isMatching())
        return;
    stopIndicator();
    // Prefers the friend list's current name and portrait. A rival who is not in the list keeps
    // the details this screen was created with.
    if (const Friend* buddy = LogicMan::getInstance().getPlayer().friends.getFriendByID(m_rival.id))
        m_rival = {buddy->id, buddy->name, buddy->portrait};
    const auto dialog = UILiveMatchOK::create();
    dialog->setOpponent({Mode::Challenging, LiveStake::ofMyBet(m_selectedBet).against(m_rival)});
    showDialog(dialog);
}

void UILiveSelectBet::onEventLiveMatchFriendFailed(const LiveMatchFriendReply& event) {
    if (isMatching())
        return;
    stopIndicator();
    // Only a busy friend is explained; other answers just end the waiting.
    if (event.result == ChallengeAnswer::Busy)
        showMsgBox(localize("livematch.oppingame"));
}

void UILiveSelectBet::onEventLiveMatchStartGame() {
    // A challenge that was accepted over this screen brings its own opponent and table.
    const auto* challenge = findDialog<UILiveChallenge>();
    // A challenge dialog that is open but not accepted does not hold back the switch to the game.
    if (isMatching() || (challenge && challenge->isAccepted()))
        return;
    stopIndicator();
    switchTo(UILiveGameMatch::create(), Transition::MoveInFromRight);
}
