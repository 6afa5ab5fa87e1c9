#pragma once

#include "Classes/logic/model/PlayerRecords.h"
#include "Classes/view/base/UIBase.h"
#include "Classes/view/tournament/LuckCardCup.h"

#include <array>

/// The luck cards: the player turns them one by one, and the first two that match win their reward. The server has
/// dealt the order in which the rewards turn up, so it does not matter which card is tapped.
class UITournamentLottery : public UIScreen<UITournamentLottery> {
public:
    UITournamentLottery();
    ~UITournamentLottery() override;

    [[nodiscard]] static bool isShowing() { return _current_layer != nullptr; }

    /// Keeps a copy. The player holds the draw until it has been won or lost.
    void setLotteryData(const LuckCardDraw& draw) { m_draw = draw; }
    void close();

    void onEnterTransitionDidFinish() override;
    void onBtnClose(Ref*) override { close(); }

private:
    static constexpr std::size_t kCupCount = 12;

    void onLocalize() override;
    bool doInit() override;

    /// Waits for the next card, or ends the deal as lost when there is none.
    void awaitCard();
    void onBtnCard(LuckCardCup& cup);
    void onFlipOver(LuckCardCup& cup, LuckCardReward reward);
    void claim(LuckCardReward reward);
    void showerPrize(LuckCardPrize type);
    void endDeal();

    void onBtnPlayAgain();
    void onEventLotteryResult();
    /// Shuffles the cards for the next deal.
    void updateData();
    void onUpdateDataOver() { awaitCard(); }

    static inline UITournamentLottery* _current_layer = nullptr;

    LuckCardDraw m_draw;
    std::array<LuckCardCup, kCupCount> m_cups;
    /// The cards turned in this deal, by their reward's type and count.
    std::map<std::pair<LuckCardPrize, int>, LuckCardCup*> m_turned;
    /// A deal is under way, and no card is turning.
    bool m_isReady = false;
    ui::Widget* m_playAgain = nullptr;
    ui::Widget* m_close = nullptr;
};

/// Opens the luck cards of that draw on a screen or dialog.
void showLuckCards(UIBase& host, const LuckCardDraw& draw);
