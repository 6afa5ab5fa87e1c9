#pragma once

#include "Classes/logic/model/LiveGameMatch.h"
#include "Classes/view/board/UIDiceBoard.h"
#include "Classes/view/live/LiveSeat.h"

/// The board of the controller's live match, whose turns run against a timer.
class UILiveGameMatch : public UIScreen<UILiveGameMatch, UIDiceBoard> {
public:
    UILiveGameMatch();

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float seconds) override;

    /// It is not my turn, or my time has run out.
    [[nodiscard]] bool isMyTurnTimeout() const { return !m_match->isMyTurn() || m_turnTimeLeft <= 0; }

private:
    void onAdjustLayout() override;
    bool doInit() override;

    // My turn
    [[nodiscard]] TurnView getTurn() const override { return {m_match->roll, m_match->myData}; }
    [[nodiscard]] bool isTurnOpen() const override { return !isMyTurnTimeout(); }
    [[nodiscard]] int getBonusRollLimit() const override;
    void requestRoll(const Holds& held) override;
    void requestPlay(Box box) override;
    void onLackDiamond() override;
    void restartTurnTime();
    void onTurnTimeout();

    // Drawing
    void updateData(bool withDice);
    void updateMyTotalScore(bool animate) { updateTotalScore(m_me, m_match->myData, animate); }
    void updateOppTotalScore(bool animate) { updateTotalScore(m_opponent, m_match->oppData, animate); }
    static void updateTotalScore(LiveSeat& seat, const ScoreCard& card, bool animate);
    /// Pops the points of the opponent's move into its box, a bonus of 50 included.
    void showOppScore(Box box, int points);
    void scrollToShow(const Node& label);
    [[nodiscard]] bool isCounting() const { return m_me.counter->isSpinning() || m_opponent.counter->isSpinning(); }

    // News from the server
    void onEventGamblingData(const LiveMatchUpdateData& event);
    void onEventOppSubmit();
    void onEventHandleError(const ErrorEvent& event);
    void onMyMoveTaken();
    void onOppMoved();
    void startPolling();
    void checkGamblingProgress();

    // The end
    void onBtnGiveUp();
    void onMsgBoxGiveup(MsgBoxResult result);
    void checkGameOver();
    void delayedReturnMainPanel();
    void onEventNextMatch();

    LiveGameMatchPtr m_match;
    float m_turnTimeLeft = 0;
    bool m_isResultShown = false;
    /// A challenge accepted over this board has put another match into the record.
    bool m_isSuperseded = false;

    LiveSeat m_me{ColumnTotals::kMe};
    LiveSeat m_opponent{ColumnTotals::kOther};
    ScoreColumn m_otherColumn{ScoreColumn::kOther};
};
