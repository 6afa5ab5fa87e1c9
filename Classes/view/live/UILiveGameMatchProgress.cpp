/*
 * Applies the server's news to the live board and brings the match to its end. A move of mine that
 * was taken starts polling for the opponent, and his move stops it and hands the turn back.
 * Updates and moves are followed by a check for the end, which closes the turn, shows the result
 * once and then returns to the hub. A challenge accepted meanwhile silences the board altogether.
 */
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/view/board/UIGameOver.h"
#include "Classes/view/live/UILiveGameMatch.h"

#include <algorithm>

namespace {

constexpr auto kPollTimer = "checkGamblingProgress";
constexpr float kPollInterval = 3;
constexpr auto kReturnTimer = "delayedReturnMainPanel";
constexpr float kReturnInterval = 0.5f;

/// The errors that tell of a board out of step with the server.
constexpr std::array<std::string_view, 4> kOutOfStepErrors{"LIVE_GAMBLING_TURN_ERROR", "LIVE_GAMBLING_PLAY_REPEAT",
                                                           "LIVE_GAMBLING_ROLL_NOT_YET", "LIVE_GAMBLING_ROLL_NO_MORE"};

} // namespace

void UILiveGameMatch::onEventGamblingData(const LiveMatchUpdateData& event) {
    if (event.isMyTurnToOppTurn()) {
        onMyMoveTaken();
    } else if (event.isOppTurnToMyTurn()) {
        stopIndicator();
        onOppMoved();
    } else {
        // No change of turn between the two players, so everything is redrawn from the record,
        // dice included.
        updateData(true);
    }
    checkGameOver();
}

void UILiveGameMatch::onEventOppSubmit() {
    onOppMoved();
    checkGameOver();
}

void UILiveGameMatch::onEventHandleError(const ErrorEvent& event) {
    // Asking for the progress brings the board back in step; other errors are not handled here.
    if (std::ranges::find(kOutOfStepErrors, event.name) != kOutOfStepErrors.end())
        checkGamblingProgress();
}

void UILiveGameMatch::onMyMoveTaken() {
    restartTurnTime();
    closeTurn();
    // The animated count has to start before updateData, which leaves a running count alone but
    // would otherwise set the total directly.
    updateMyTotalScore(true);
    updateData(false);
    m_dice.flyOff(getWinSize().width / 4);
    startPolling();
}

void UILiveGameMatch::onOppMoved() {
    restartTurnTime();
    unschedule(kPollTimer);
    updateOppTotalScore(true);
    updateData(true);

    // A match can end on the opponent's turn without a move.
    const LastMove& move = m_match->oppLastMove;
    // The points pop only if the card really holds them in that box.
    if (isValidBox(move.box) && m_match->oppData[move.box] == move.score)
        showOppScore(move.box, move.score);
}

void UILiveGameMatch::startPolling() {
    schedule(kPollTimer, kPollInterval, [this] { checkGamblingProgress(); });
}

void UILiveGameMatch::checkGamblingProgress() {
    MsgMan::getInstance().liveGamblingProgress(m_match->id, m_match->timestamp);
}

void UILiveGameMatch::onBtnGiveUp() {
    if (!isCounting())
        showMsgBox(localize("gamematch.giveup"), MsgBoxType::OkCancel, &UILiveGameMatch::onMsgBoxGiveup);
}

void UILiveGameMatch::onMsgBoxGiveup(MsgBoxResult result) {
    if (result != MsgBoxResult::Ok)
        return;
    MsgMan::getInstance().liveMatchSurrender(m_match->id);
    startIndicator(localize("Loading..."));
}

void UILiveGameMatch::checkGameOver() {
    if (!m_match->isOver())
        return;
    closeTurn();
    // A repeating timer, because the totals may still be counting and the result dialog has yet to
    // come and go.
    schedule(kReturnTimer, kReturnInterval, [this] { delayedReturnMainPanel(); });
}

void UILiveGameMatch::delayedReturnMainPanel() {
    if (isCounting() || !haveFocus())
        return;
    // The first pass sets the flag and shows the result. The timer runs on, and once the board has
    // focus again the next pass finds the flag set and leaves for the hub.
    if (!std::exchange(m_isResultShown, true))
        return showDialog(createResultDialog(*m_match));
    unschedule(kReturnTimer);
    returnToHub();
}

// The new match gets a board of its own. Until that opens, this one stands still.
void UILiveGameMatch::onEventNextMatch() {
    m_isSuperseded = true;
    // The record now describes the new match, so events and timers here would act on the wrong
    // one.
    EventMan::getInstance().removeAllForListener(this);
    unscheduleUpdate();
    unschedule(kPollTimer);
    unschedule(kReturnTimer);
}
