#pragma once

#include "Classes/view/tournament/UITournamentEntry.h"

/// The score of the run just finished and what it is worth. It also presents the rewards that the run has earned.
class UITournamentResult : public UIScreen<UITournamentResult, UITournamentEntry> {
public:
    UITournamentResult() : UIScreen("Cubehall/TournamentResult.csb", PanelId::TournamentResult) {}

    void onEnter() override;
    void onExitTransitionDidStart() override;
    void onBtnClose(Ref* sender) override;

private:
    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;

    void updateData() override;
    void onTick() override;
    /// Shows nothing for a rank without a prize.
    void processGlobalRankAward(int rank);
    /// Shows the draw that the run has earned, once, when no dialog is open.
    void processLuckCardLottery();

    void onBtnEnterAgain() { onBtnEnter(); }

    ui::Widget* m_score = nullptr;
    ui::Widget* m_firstPlace = nullptr;
};
