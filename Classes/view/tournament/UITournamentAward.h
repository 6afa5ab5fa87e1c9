#pragma once

#include "Classes/view/base/UIBase.h"

/// Tells the player of a prize won in a tournament that has ended.
class UITournamentAward : public UIScreen<UITournamentAward> {
public:
    UITournamentAward() : UIScreen("Cubehall/TournamentAward.csb") {}

    void setTournamentID(int64_t tournamentId);
    void setRank(int rank);
    void setPrizeCount(int prize);

    void onEnterTransitionDidFinish() override;

private:
    void onLocalize() override;
    bool doInit() override;
    void onBtnOK();
};
