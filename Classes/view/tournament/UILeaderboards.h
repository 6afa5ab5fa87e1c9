#pragma once

#include "Classes/logic/model/Tournament.h"
#include "Classes/view/base/PagedList.h"
#include "Classes/view/base/UIBase.h"

/// The ranking of the current tournament and that of all time, each on its tab.
class UILeaderboards : public UIScreen<UILeaderboards> {
public:
    UILeaderboards() : UIScreen("Cubehall/TourLeaderboards.csb", PanelId::Leaderboards) {}

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onBtnClose(Ref* sender) override;

private:
    void onLocalize() override;
    void onAdjustLayout() override;
    bool doInit() override;

    [[nodiscard]] static Tournament& getTournamentData();
    [[nodiscard]] ui::ImageView& getTabHeader(Leaderboard tab) const;

    void onBtnCurrent() { selectTab(Leaderboard::Current); }
    void onBtnGlobal() { selectTab(Leaderboard::Global); }
    void selectTab(Leaderboard tab);

    bool requestPage(int index);
    void onEventLeaderboardUpdate();
    void updateMyRank();
    void addStandingItem(const TournamentStanding& standing);

    ui::ListView* m_list = nullptr;
    PagedList m_pages;
    RefPtr<ui::Widget> m_currentRow;
    RefPtr<ui::Widget> m_globalRow;
    Leaderboard m_tab = Leaderboard::Current;
    /// In server seconds; 0 once the request has brought rows.
    int64_t m_lastRequestTime = 0;
};
