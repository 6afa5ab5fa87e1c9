#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/Track.h"
#include "Classes/view/board/UIGameMatch.h"
#include "Classes/view/board/UIGameOver.h"

namespace {

constexpr auto kEndOfMoveCheck = "delayedReturnMainPanel";
constexpr float kEndOfMoveInterval = 0.5f;

} // namespace

void UIGameMatch::startEndOfMoveCheck() {
    schedule(kEndOfMoveCheck, kEndOfMoveInterval, [this] { delayedReturnMainPanel(); });
}

void UIGameMatch::stopEndOfMoveCheck() {
    unschedule(kEndOfMoveCheck);
}

void UIGameMatch::delayedReturnMainPanel() {
    if (m_match->isLocal && !m_match->isOver()) {
        drawForSideToMove();
        return stopEndOfMoveCheck();
    }
    if (!haveFocus())
        return;
    // The check goes on under the result, and leaves once that has closed.
    if (std::exchange(m_isResultDue, false))
        showResult();
    else
        leaveMatch();
}

void UIGameMatch::showResult() {
    const MatchStatus status = m_match->getStatus();
    if (status == MatchStatus::OpponentRefused)
        showMsgBox(localize("gamematch.refused", m_match->opponent.name));
    else if (status != MatchStatus::GaveUp)
        showDialog(createResultDialog(*m_match));
    LogicMan::getInstance().cancelCurMatch();
}

void UIGameMatch::leaveMatch() {
    stopEndOfMoveCheck();
    LogicMan::getInstance().cancelCurMatch();
    returnToHub();
}

// A fresh list from the server replaces every record, and replies would no longer reach the one shown here. A list can
// also tell that the turn offered here has passed, as when the reply to its move was lost; the hub shows any result.
void UIGameMatch::leaveIfMatchIsGone() {
    const bool isReplaced =
        !m_match->isOver() && LogicMan::getInstance().getPlayer().getMatchByID(m_match->id) != m_match;
    const bool isTurnGone =
        !isTurnOpen() && (m_controls.getRollButton()->isEnabled() || m_controls.getPlayButton()->isEnabled());
    if (isReplaced || isTurnGone)
        leaveMatch();
}

void UIGameMatch::onBtnGoBack(Ref*) {
    if (!m_myCounter->isSpinning() && !isSwitching())
        leaveMatch();
}

void UIGameMatch::onEventGameOver(const GameOverEvent& event) {
    if (event.match == m_match)
        m_isResultDue = true;
}

void UIGameMatch::onBtnGiveUp() {
    if (m_myCounter->isSpinning())
        return;
    if (isTurnOpen())
        showMsgBox(localize("gamematch.giveup"), MsgBoxType::OkCancel, &UIGameMatch::onMsgBoxGiveup);
    else
        showMsgBox(localize("gamematch.cannotgiveup"));
}

void UIGameMatch::onMsgBoxGiveup(MsgBoxResult result) {
    if (result != MsgBoxResult::Ok)
        return;
    if (m_match->isLocal)
        return LogicMan::getInstance().localGiveUp();
    MsgMan::getInstance().gamblingSurrender(m_match->id);
    startIndicator(localize("Loading..."));
}

void UIGameMatch::onEventGiveUp() {
    stopIndicator();
    m_controls.disable();
    m_isResultDue = true;
    startEndOfMoveCheck();
}

void UIGameMatch::onEventStartGame() {
    reloadMatch();
    stopEndOfMoveCheck();
}

void UIGameMatch::onEventHandleError(const ErrorEvent& event) {
    if (event.name == "GAMBLING_TURN_ERROR" || event.name == "GAMBLING_PLAY_REPEAT") {
        takeMoveAsPlayed();
        onEventDicePlayFinish();
    } else if (event.name == "GAMBLING_ROLL_NOT_YET") {
        m_match->resetRollData();
        updateDiceResult(false);
    } else if (event.name == "GAMBLING_ROLL_ERROR") {
        m_controls.setRollEnabled(false);
    } else {
        return;
    }
    Track::netTimeout(event.name);
}

// The move had already reached the server; only its reply was lost.
void UIGameMatch::takeMoveAsPlayed() {
    if (!m_picker.hasSelection())
        return;
    const Box box = m_picker.getSelected();
    const bool wasFirstMove = m_match->isMyFirstTurn();
    m_match->myData[box] = getTurn().calculateScore(box);
    m_match->myLastMove.time = serverNow();
    m_match->setStatus(wasFirstMove ? MatchStatus::WaitingForAccept : MatchStatus::OpponentTurn);
}
