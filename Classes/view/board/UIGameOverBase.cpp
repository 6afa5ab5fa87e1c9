/*
 * Shows both sides of a finished match, sends the pot to the winners and offers a rematch.
 * Entering first draws the copied record, which sets m_pot, and only then starts the gold
 * animation, since that depends on the pot. update counts the pot down to zero, and after a short
 * pause a turn-based match may bring up luck cards. A rematch goes one of three ways by the kind
 * of match, and the event of a new game closes the dialog or opens a board.
 */
#include "Classes/view/board/UIGameOverBase.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/view/board/FlyingCoins.h"
#include "Classes/view/board/UIGameMatch.h"
#include "Classes/view/hub/UIMatchBuddy.h"
#include "Classes/view/live/UILiveSelectBet.h"
#include "Classes/view/tournament/UITournamentLottery.h"

#include <algorithm>

namespace {

constexpr engine::Color kForfeitColor{255, 255, 0};
constexpr float kCountTime = 1;
constexpr float kPauseAfterCount = 0.5f;

} // namespace

UIGameOverBase::UIGameOverBase(std::string layoutFile, std::string sound, std::vector<Side> winners)
    : UIBase(std::move(layoutFile)), m_sound(std::move(sound)), m_winners(std::move(winners)) {}

void UIGameOverBase::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back",
                             {"ImageView_Title/Label_Text", "ImageView_VSBack/Label_VS", "ImageView_Award/Label_Result",
                              "Label_NoStake", "Button_Rematch", "Button_OK"});
}

bool UIGameOverBase::doInit() {
    bindWidget(m_potCount, "ImageView_Back/ImageView_VSBack/ImageView_BetBack/Label_Count");
    bindWidget(m_potPicture, "ImageView_Back/ImageView_VSBack/ImageView_BetBack/ImageView_Bet");
    onClick("ImageView_Back/Button_Rematch", &UIGameOverBase::onBtnRematch);
    onClick("ImageView_Back/Button_OK", &UIGameOverBase::onBtnClose);
    return true;
}

void UIGameOverBase::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    // If neither record was set, m_pot stays 0 and the gold animation doesn't start.
    if (m_liveMatch)
        updateLiveData();
    else if (m_match)
        updateData();
    startGoldAnimation();
    listen(kEventTypeStartNewGame, &UIGameOverBase::onEventStartGame);
    playSound(m_sound);
}

ui::Widget& UIGameOverBase::getContestant(Side side) const {
    return get("ImageView_Back/ImageView_VSBack").get(side == Side::Mine ? "ImageView_Me" : "ImageView_Opp");
}

void UIGameOverBase::updateData() {
    // Comes first because it writes both totals, one of which markForfeit may then replace.
    showDuel(*m_match);
    switch (m_match->getStatus()) {
    case MatchStatus::GaveUp: return markForfeit(Side::Mine, "Giveup");
    case MatchStatus::TimedOut: return markForfeit(Side::Mine, "Timeout");
    case MatchStatus::OpponentGaveUp: return markForfeit(Side::Opponent, "Giveup");
    case MatchStatus::OpponentTimedOut: return markForfeit(Side::Opponent, "Timeout");
    default: return;
    }
}

// Follows updateData with the live match's own status type, so a new kind of forfeit needs a case
// in both.
void UIGameOverBase::updateLiveData() {
    showDuel(*m_liveMatch);
    switch (m_liveMatch->getStatus()) {
    case LiveStatus::GaveUp: return markForfeit(Side::Mine, "Giveup");
    case LiveStatus::TimedOut: return markForfeit(Side::Mine, "Timeout");
    case LiveStatus::OpponentGaveUp: return markForfeit(Side::Opponent, "Giveup");
    case LiveStatus::OpponentTimedOut: return markForfeit(Side::Opponent, "Timeout");
    default: return;
    }
}

void UIGameOverBase::showDuel(const Duel& match) {
    // Both stakes together, widened before doubling: a bet of 1,500,000,000 makes 3,000,000,000,
    // which a 32-bit int can't hold.
    m_pot = 2 * int64_t{match.bet};
    m_potCount->setString(std::to_string(m_pot));
    setText("ImageView_Back/ImageView_Award/Label_Gold", m_potCount->getString());
    // Without a stake the pot and the award disappear and Label_NoStake takes their place.
    m_potCount->getParent()->setVisible(m_pot > 0);
    get("ImageView_Back/ImageView_Award").setVisible(m_pot > 0);
    get("ImageView_Back/Label_NoStake").setVisible(m_pot <= 0);

    const auto showContestant = [&](Side side, const std::string& name, const std::string& portrait) {
        const ui::Widget& contestant = getContestant(side);
        contestant.get<ui::Text>("Label_Name").setString(name);
        contestant.get<ui::Text>("Label_Score").setString(std::to_string(match.getTotalScore(side)));
        PortraitHelper::getInstance().loadPortrait(&contestant.get<ui::ImageView>("ImageView_Portrait"), portrait);
    };
    const Player& me = LogicMan::getInstance().getPlayer();
    showContestant(Side::Mine, me.name, me.portrait);
    showContestant(Side::Opponent, match.opponent.name, match.opponent.portrait);
}

void UIGameOverBase::markForfeit(Side side, const std::string& reasonKey) {
    auto& total = getContestant(side).get<ui::Text>("Label_Score");
    total.setTextColor(kForfeitColor);
    total.setString(localize(reasonKey));
}

void UIGameOverBase::startGoldAnimation() {
    // Also protects update, which divides by the pot and is scheduled only below.
    if (m_pot <= 0)
        return;
    // A draw lists both sides as winners, so coins fly to each portrait.
    for (const Side winner : m_winners) {
        flyCoins(getRootWidget(), m_potPicture->getWorldPosition(),
                 getContestant(winner).get("ImageView_Portrait").getWorldPosition());
    }
    scheduleUpdate();
    playSound("audio/gold_fly.mp3");
}

// With a pot of 200, a quarter of a second leaves a share of 0.75, so 150 is shown at three
// quarters of full opacity. After one second the share is 0 and the count ends.
void UIGameOverBase::update(float seconds) {
    m_countedSeconds += seconds;
    // A long frame can overshoot the count time. The lower bound keeps the share from going
    // negative.
    const double shareLeft = std::max(0.0f, 1 - m_countedSeconds / kCountTime);
    // Rounded up, so that even a pot of 1 shows 1 until the time is over and zero means that the
    // count has finished.
    const auto goldLeft = static_cast<int64_t>(std::ceil(static_cast<double>(m_pot) * shareLeft));
    m_potCount->setString(std::to_string(goldLeft));
    // The product comes before the integer division; 150 / 200 on its own would already be 0.
    m_potPicture->setOpacity(static_cast<uint8_t>(goldLeft * engine::kOpaque / m_pot));
    if (goldLeft > 0)
        return;
    // Stopped first, so that the end is scheduled once and not again on the next frame.
    unscheduleUpdate();
    scheduleOnce("onGoldAnimationEnd", kPauseAfterCount, [this] { onGoldAnimationEnd(); });
}

void UIGameOverBase::onGoldAnimationEnd() {
    // Only a turn-based match is looked up, by the id in the copied record. Since the count leads
    // here, a match without a stake never does.
    if (const auto* draw = m_match ? LogicMan::getInstance().getPlayer().getLuckCardByMatchID(m_match->id) : nullptr)
        showLuckCards(*this, *draw);
}

void UIGameOverBase::onBtnRematch(Ref*) {
    UIBase* screen = getParentScreen();
    if (!screen)
        return;
    // A live match goes back to choosing a bet against the same opponent.
    if (m_liveMatch) {
        screen->switchTo(UILiveSelectBet::create(m_liveMatch->opponent), Transition::MoveInFromLeft);
    } else if (m_match && m_match->isLocal) {
        // The finished match is dropped before the new one is created. This branch switches no
        // screen itself.
        LogicMan::getInstance().cancelCurMatch();
        LogicMan::getInstance().localCreateGame();
    } else if (m_match) {
        screen->switchTo(UIMatchBuddy::create(m_match->opponent.id), Transition::MoveInFromRight, History::Push);
    }
}

void UIGameOverBase::onEventStartGame() {
    UIBase* screen = getParentScreen();
    // A live match ignores the event, as its rematch goes through the bet screen.
    if (m_liveMatch || !screen)
        return;
    stopIndicator();
    // The match board listens for the same event and reloads itself, so hiding the dialog is
    // enough. From another screen a new board is opened, which takes the controller's current
    // match as it enters.
    if (dynamic_cast<UIGameMatch*>(screen))
        screen->hideDialog(this);
    else
        screen->switchTo(UIGameMatch::create(), Transition::MoveInFromRight);
}
