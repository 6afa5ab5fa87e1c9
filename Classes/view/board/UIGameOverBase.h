#pragma once

#include "Classes/logic/model/GameMatch.h"
#include "Classes/logic/model/LiveGameMatch.h"
#include "Classes/view/base/UIBase.h"

/// The result of a turn-based or live match: both totals, and the pot flying to whoever has won it.
class UIGameOverBase : public UIBase {
public:
    /// One of these comes before the dialog is shown. It keeps a copy, since the record may be reset or dropped.
    void setMatch(const GameMatch& match) { m_match = match; }
    void setMatch(const LiveGameMatch& match) { m_liveMatch = match; }

    void onBtnRematch(Ref* sender);

    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

protected:
    UIGameOverBase(std::string layoutFile, std::string sound, std::vector<Side> winners);

    bool doInit() override;
    void onLocalize() override;

private:
    [[nodiscard]] ui::Widget& getContestant(Side side) const;
    void updateData();
    void updateLiveData();
    void showDuel(const Duel& match);
    /// Puts the reason why a side did not finish in the place of its total.
    void markForfeit(Side side, const std::string& reasonKey);
    void startGoldAnimation();
    void onGoldAnimationEnd();
    void onEventStartGame();

    std::string m_sound;
    std::vector<Side> m_winners;
    std::optional<GameMatch> m_match;
    std::optional<LiveGameMatch> m_liveMatch;
    ui::Text* m_potCount = nullptr;
    ui::Widget* m_potPicture = nullptr;
    int64_t m_pot = 0;
    float m_countedSeconds = 0;
};
