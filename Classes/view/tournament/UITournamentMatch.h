#pragma once

#include "Classes/logic/events/Events.h"
#include "Classes/logic/model/TournamentMatch.h"
#include "Classes/view/board/UIDiceBoard.h"

/// The board of a solo tournament run, with a bar that measures the total against the other entrants' scores.
class UITournamentMatch : public UIScreen<UITournamentMatch, UIDiceBoard> {
public:
    UITournamentMatch();

    void onEnterTransitionDidFinish() override;

    void onBtnRollDice(Ref* sender) override;
    void onImgSelResult(Ref* sender) override;
    void afterScoreAnim() override;

private:
    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;

    [[nodiscard]] TurnView getTurn() const override { return {m_run->roll, m_run->card}; }
    [[nodiscard]] bool isTurnOpen() const override { return m_run != nullptr; }
    [[nodiscard]] int getBonusRollLimit() const override;
    void requestRoll(const Holds& held) override;
    void requestPlay(Box box) override;

    void updateData();
    void updateTotalScore(bool animate);
    /// Moves the bar to that percentage.
    void transmitProgress(float target);

    void onEventDicePlayFinish();
    void onEventGameOver() { m_isGameOver = m_run->isGameOver(); }
    void afterDiceFlown();
    /// Begins the next move, or shows the result.
    void delayedThisRollOver();

    void onEventHandleError(const ErrorEvent& event);
    void takeMoveAsPlayed();
    void finishMoveWithoutReply();

    void onBtnGoBack();
    void leaveIfRunIsGone();
    void onEventTournamentExpire();
    void onMsgBoxTournamentExpire() { leaveRun(); }
    void leaveRun();

    TournamentMatchPtr m_run;
    SpinNum* m_counter = nullptr;
    ui::LoadingBar* m_progress = nullptr;
    bool m_isGameOver = false;
    bool m_hasExpired = false;
    /// A move has been sent, and the server has yet to confirm it.
    bool m_isSubmitting = false;
};
