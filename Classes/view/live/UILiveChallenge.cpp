/*
 * Shows a friend's challenge and carries the player's answer to the server. Rejecting sends the
 * answer and flies the dialog out at once, while accepting keeps it up behind an indicator. When
 * the start event follows an acceptance, the stake is worked out, the controller's match record is
 * filled in and the parent screen gets the next dialog. A reply that the challenge was withdrawn
 * closes this one with a message instead.
 */
#include "Classes/view/live/UILiveChallenge.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/view/live/LiveStake.h"
#include "Classes/view/live/LiveTables.h"
#include "Classes/view/live/UILiveMatchOK.h"

UILiveChallenge::UILiveChallenge(OpponentInfo challenge)
    : UIScreen("Cubehall/LiveChallenge.csb"), m_challenge(std::move(challenge)) {
    setTag(kTag);
}

void UILiveChallenge::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back", {"ImageView_Head/ImageView_Title/Label_Text", "Label_BetTitle",
                                                "Button_Reject", "Button_Accept"});
}

bool UILiveChallenge::doInit() {
    const int bet = m_challenge.bet;
    setText("ImageView_Back/Label_Challenger", localize("livechallenge.opponent", m_challenge.challenger.name));
    // All in is a marker and not an amount, so it is shown in words.
    setText("ImageView_Back/Label_BetValue", bet == kAllInBet ? localize("livechallenge.allbet") : std::to_string(bet));
    setText("ImageView_Back/Label_City", localize(ConfigMan::getInstance().getLiveMatchCity(bet)));
    get<ui::ImageView>("ImageView_Back/ImageView_City").loadTexture(getBetTheme(bet));
    PortraitHelper::getInstance().loadPortrait(&get<ui::ImageView>("ImageView_Back/ImageView_Portrait"),
                                               m_challenge.challenger.portrait);
    onClick("ImageView_Back/Button_Reject", &UILiveChallenge::onBtnReject);
    onClick("ImageView_Back/Button_Accept", &UILiveChallenge::onBtnAccept);
    return true;
}

void UILiveChallenge::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    popUp(Preset::PopInFromLarge);
    listen(kEventTypeLiveMatchStartGame, &UILiveChallenge::onEventMatchAccept);
    listen(kEventTypeLiveMatchFriendReply, &UILiveChallenge::onEventMatchAcceptFail);
}

void UILiveChallenge::onBtnReject() {
    // The buttons are still there during the fly-out; this keeps a second tap from sending another
    // answer.
    if (m_stage == Stage::Leaving)
        return;
    MsgMan::getInstance().liveMatchFriendAnswer(m_challenge.challenger.id, false);
    leave();
}

void UILiveChallenge::onBtnAccept() {
    if (m_stage == Stage::Leaving)
        return;
    // From here on a start event is taken as belonging to this challenge.
    m_stage = Stage::Accepted;
    MsgMan::getInstance().liveMatchFriendAnswer(m_challenge.challenger.id, true);
    startIndicator(localize("Loading..."));
}

void UILiveChallenge::onEventMatchAccept() {
    // The event names no challenge, so one that comes without an acceptance is left alone.
    if (!isAccepted())
        return;
    stopIndicator();
    const LivePairing pairing = LiveStake::ofMyBet(m_challenge.bet).against(m_challenge.challenger);
    LiveGameMatch& match = *LogicMan::getInstance().getLiveMatch();
    match.opponent = pairing.opponent;
    // The record keeps both figures: the bet as chosen, which picks the city's picture, and the
    // stake after the fee. With a bet of 100 and a fee of 5 percent, betTheme is 100 and bet is
    // 95.
    match.betTheme = m_challenge.bet;
    match.bet = pairing.bet;
    if (UIBase* screen = getParentScreen()) {
        const auto dialog = UILiveMatchOK::create();
        dialog->setOpponent({UILiveMatchOK::Mode::Challenged, pairing});
        screen->showDialog(dialog);
    }
    leave();
}

void UILiveChallenge::onEventMatchAcceptFail(const LiveMatchFriendReply& event) {
    stopIndicator();
    // Other results need nothing here, and a dialog already on its way out must not leave twice.
    if (event.result != ChallengeAnswer::Withdrawn || m_stage == Stage::Leaving)
        return;
    leave();
    if (UIBase* screen = getParentScreen())
        screen->showMsgBox(localize("livematch.oppcancel"));
}

void UILiveChallenge::leave() {
    m_stage = Stage::Leaving;
    playActionByID(*this, Preset::FlyOut);
}
