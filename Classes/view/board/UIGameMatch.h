#pragma once

#include "Classes/logic/model/GameMatch.h"
#include "Classes/view/board/ColumnTotals.h"
#include "Classes/view/board/UIDiceBoard.h"

/// The board of a turn-based match. Its left column is the player's or, in a local match, that of the side to move.
/// The code lies in a file per topic: the turn, the side features and the end.
class UIGameMatch : public UIScreen<UIGameMatch, UIDiceBoard> {
public:
    /// Without a match the board takes the controller's current one when it enters.
    explicit UIGameMatch(GameMatchPtr match = nullptr);

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    virtual void onBtnGoBack(Ref* sender);
    void afterScoreAnim() override;

    void updateData();
    /// Draws the board mirrored, for the second player of a local match.
    void updateDataAsOpp();
    void updateMyTotalScore(bool animate);
    /// Takes up the controller's current match.
    void reloadMatch();

    /// A gift's animation has brought it to its place.
    void afterGiftAnim(bool receive);

protected:
    bool doInit() override;
    void onAdjustLayout() override;

    [[nodiscard]] TurnView getTurn() const override { return {m_match->roll, m_match->card(m_leftSide)}; }
    [[nodiscard]] bool isTurnOpen() const override;
    [[nodiscard]] int getBonusRollLimit() const override;
    void requestRoll(const Holds& held) override;
    void requestPlay(Box box) override;

    GameMatchPtr m_match;
    ScoreColumn m_otherColumn{ScoreColumn::kOther};
    SpinNum* m_myCounter = nullptr;
    SpinNum* m_otherCounter = nullptr;

private:
    void drawForSideToMove();
    void drawSides(Side left);
    void showPlayer(std::string_view column, Side side);
    void onEventDicePlayFinish();

    // Side features

    void bindSideFeatures();
    [[nodiscard]] bool isOnline() const { return m_match && !m_match->isLocal; }
    void onImgPortrait(Side side);
    void onEventShowOppInfo();
    void onBtnChat();
    void pulseChatIfUnread();
    void onBtnHelp();
    void onBtnOppGift();
    void onEventSendGift();
    void updateLastGift(Side side);
    void receiveNextGift();
    void startGiftAnim(int64_t giftId, bool receive);

    // The end of a move, of the match and of the visit

    void startEndOfMoveCheck();
    void stopEndOfMoveCheck();
    void delayedReturnMainPanel();
    void showResult();
    void leaveMatch();
    void leaveIfMatchIsGone();
    void onEventGameOver(const GameOverEvent& event);
    void onBtnGiveUp();
    void onMsgBoxGiveup(MsgBoxResult result);
    void onEventGiveUp();
    void onEventStartGame();
    void onEventUpdateData() { drawForSideToMove(); }
    void onEventHandleError(const ErrorEvent& event);
    void takeMoveAsPlayed();

    ColumnTotals m_myTotals{ColumnTotals::kMe};
    ColumnTotals m_otherTotals{ColumnTotals::kOther};
    /// Whose card the left column shows. After a local move that stays the mover's until the hand-over.
    Side m_leftSide = Side::Mine;
    bool m_isResultDue = false;
    /// A gift is on its way, or the layer of one that left is closing. A gift received meanwhile waits.
    bool m_isGiftPlaying = false;
};
