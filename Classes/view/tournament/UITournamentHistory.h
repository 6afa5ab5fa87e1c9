/*
 * Lists the player's past tournament results, one row per record, and leaves the paging to a
 * PagedList.
 */
#pragma once

#include "Classes/logic/model/Tournament.h"
#include "Classes/view/base/PagedList.h"
#include "Classes/view/base/UIBase.h"

/// My results in past tournaments, newest first. Each visit fetches them anew.
class UITournamentHistory : public UIScreen<UITournamentHistory> {
public:
    UITournamentHistory() : UIScreen("Cubehall/MyTournaments.csb", PanelId::TournamentHistory) {}

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onBtnClose(Ref* sender) override;

private:
    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;

    void addHistoryItem(const TournamentHistory& record);
    // The event brings no record with it; it just tells the pager that another page is there.
    void onEventTournamentHistory() { m_pages.onPageArrived(); }

    ui::ListView* m_list = nullptr;
    // Held by a counted reference, so the template does not depend on the widget tree to stay
    // alive.
    RefPtr<ui::Widget> m_rowTemplate;
    PagedList m_pages;
};
