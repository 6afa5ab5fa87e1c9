/*
 * Turns taps on the hub's rows into requests or screen changes, and answers the events that
 * follow. Where a step must wait for the server, the method starts the indicator, and the matching
 * onEvent method stops it before it shows anything. Matches are found by id in the player's data,
 * so a row or message box may outlast its match.
 */
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/view/base/PanelFactory.h"
#include "Classes/view/board/UIGameMatch.h"
#include "Classes/view/hub/UICubehall.h"
#include "Classes/view/hub/UIMakeBet.h"
#include "Classes/view/hub/UIMatchBuddy.h"

using Section = HubList::Section;
using Target = HubList::Target;

// The id names a tournament in the Tournaments section and a match in the others, so that section
// must branch off before the match lookup.
void UICubehall::onRowTapped(Section section, int64_t id, Target target) {
    if (section == Section::Tournaments) {
        MsgMan::getInstance().getTournamentMatchData(id);
        return startIndicator(localize("Loading Data..."));
    }
    const GameMatchPtr match = LogicMan::getInstance().getPlayer().getMatchByID(id);
    if (!match)
        return;
    // The portrait is tested before the section, so it asks for the profile whoever's turn it is.
    if (target == Target::Portrait)
        onImgPortraitOpp(*match);
    else if (section == Section::MyTurn)
        onBtnPlay(match);
    else if (section == Section::TheirTurn)
        onBtnNudge(match, target);
    else
        onBtnRematch(match, target);
}

void UICubehall::onBtnPlay(const GameMatchPtr& match) {
    if (match->isLocal) {
        viewMatch(match);
    } else if (match->getStatus() == MatchStatus::Invited) {
        // The callback keeps the id and not the match, which may change or go while the box is
        // open.
        showMsgBox(localize("cubehall.replyinvite", match->bet), MsgBoxType::OkCancel,
                   [this, id = match->id](MsgBoxResult result) { onMsgBoxReplyInvite(id, result); });
    } else if (match->getStatus() == MatchStatus::MyTurn) {
        MsgMan::getInstance().getGamblingData(match->id);
        startIndicator(localize("Loading Data..."));
    }
}

void UICubehall::onMsgBoxReplyInvite(int64_t matchId, MsgBoxResult result) {
    const GameMatchPtr match = LogicMan::getInstance().getPlayer().getMatchByID(matchId);
    if (!match || !match->isMyTurn())
        return;
    // Anything but Ok refuses the invitation, and the refusal is sent too.
    const bool accepted = result == MsgBoxResult::Ok;
    MsgMan::getInstance().replyInvite(matchId, accepted);
    startIndicator(localize(accepted ? "Entering..." : "Loading..."));
}

// The button itself only shows the opponent's time.
void UICubehall::onBtnNudge(const GameMatchPtr& match, Target target) {
    if (target == Target::Row)
        viewMatch(match);
}

void UICubehall::onBtnRematch(const GameMatchPtr& match, Target target) {
    if (target == Target::Row)
        viewMatch(match);
    else if (match->isLocal)
        LogicMan::getInstance().localCreateGame();
    else
        switchTo(UIMatchBuddy::create(match->opponent.id), Transition::MoveInFromRight, History::Push);
}

void UICubehall::onImgPortraitOpp(const GameMatch& match) {
    if (match.isLocal)
        return;
    LogicMan::getInstance().requestProfile(match.opponent.id);
    startIndicator(localize("Loading..."));
}

void UICubehall::viewMatch(const GameMatchPtr& match) {
    // The board is created without arguments, so the match must be made current first.
    LogicMan::getInstance().setCurMatch(match);
    // The board opens without waiting for this answer, unlike in onBtnPlay.
    if (!match->isLocal)
        MsgMan::getInstance().getGamblingData(match->id);
    switchToBoard();
}

void UICubehall::switchToBoard() {
    switchTo(UIGameMatch::create(), Transition::MoveInFromRight);
}

void UICubehall::onEventStartGame(const StartGameEvent& event) {
    stopIndicator();
    // Two players at one device stake nothing, so there is no pot to fill.
    if (event.match->isLocal || !event.match->needGoldAnim())
        return switchToBoard();
    // The dialog opens the board itself when its animation ends, so there is no switch here.
    showDialog(UIMakeBet::create());
    event.match->stakeShown = true;
}

// The controller has dropped the refused match, so its row is the one that goes.
void UICubehall::onEventRefuseRequest() {
    stopIndicator();
    m_list->update(/*playSoundOnNew=*/false);
}

void UICubehall::onEventTournamentStart() {
    stopIndicator();
    switchTo(createPanelByID(PanelId::TournamentMatch), Transition::MoveInFromRight);
}

void UICubehall::onEventTournamentExpire() {
    stopIndicator();
    showMsgBox(localize("cubehall.expired"));
    m_list->update(/*playSoundOnNew=*/false);
}
