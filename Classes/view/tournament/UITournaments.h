/*
 * Declares the lobby as a UITournamentEntry that fills in its hooks: updateData for the texts,
 * onTick for the countdown and onEventTournamentStart for tracking.
 */
#pragma once

#include "Classes/view/tournament/UITournamentEntry.h"

/// The lobby of today's tournament: my standing, the prizes and the time left.
class UITournaments : public UIScreen<UITournaments, UITournamentEntry> {
public:
    UITournaments() : UIScreen("Cubehall/Tournaments.csb", PanelId::Tournaments) {}

    void onEnterTransitionDidFinish() override;
    void onBtnClose(Ref* sender) override;

private:
    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;

    void updateData() override;
    void showPrizes();
    void showTimeLeft(int seconds);
    void onTick() override;

    void onBtnEnterNow() { onBtnEnter(); }
    void onBtnLeaderboards();
    void onBtnMyTournaments();
    void onEventTournamentStart() override;

    // Bound by doInit. The labels are looked up beneath it, so updateData and onTick need it set.
    ui::Widget* m_page = nullptr;
};
