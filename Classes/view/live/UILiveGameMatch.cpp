/*
 * Draws the live board and runs its clock, reading cards, totals and turn from the match record
 * shared with the controller. Entering winds the clock, fills the board and starts polling if the
 * opponent is to move, and then subscribes to the server's events. Rolls and plays are only
 * requested here, and their results come back as events. Each frame takes time off the clock and
 * shows it at the seat whose turn it is; when my time runs out, the turn is closed and polling
 * takes over.
 */
#include "Classes/view/live/UILiveGameMatch.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/view/live/LiveTables.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr auto kTopPath = "ImageView_Back/ImageView_TopBack";
constexpr float kCardGap = 5;
constexpr Vec2 kCounterPosition{65, 47};
constexpr Size kCounterSize{120, 72};
constexpr float kCounterFontSize = 50;
constexpr float kWholePercent = 100;

constexpr float kScrollSeconds = 0.2f;
constexpr float kPopDelay = 0.5f;
constexpr float kPopScale = 2;
constexpr float kPopSeconds = 0.8f;

float getTurnTime() {
    return static_cast<float>(ConfigMan::getInstance().getGlobalConfig().liveRollIntervalMaxTime);
}

} // namespace

UILiveGameMatch::UILiveGameMatch()
    : UIScreen("Cubehall/LiveGameMatch.csb", PanelId::LiveGameMatch), m_match(LogicMan::getInstance().getLiveMatch()) {
    m_keepsSelection = true;
}

void UILiveGameMatch::onAdjustLayout() {
    fitCardUnder(get(kTopPath).getContentSize().height, kCardGap);
}

bool UILiveGameMatch::doInit() {
    UIDiceBoard::doInit();
    m_otherColumn.bind(*m_scrollView);

    auto& top = get<ui::ImageView>(kTopPath);
    top.loadTexture(getBetTheme(m_match->betTheme));
    // Both seats are wired alike: name, portrait, timer and total sit on the plate in the top bar,
    // the sums on the scrolling card.
    const auto bindSeat = [&](LiveSeat& seat, ui::Widget& plate, const char* counterName) {
        seat.bind(plate, *m_scrollView,
                  addTotalCounter(plate.get("ImageView_ScoreBack"), counterName, kCounterPosition, kCounterSize,
                                  kCounterFontSize));
    };
    bindSeat(m_me, top.get("ImageView_NameBack1"), "SpinNum_Me");
    bindSeat(m_opponent, top.get("ImageView_NameBack2"), "SpinNum_Other");
    onClick(top.get("Button_GiveUp"), &UILiveGameMatch::onBtnGiveUp);
    return true;
}

void UILiveGameMatch::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    // A challenge may have been accepted over another board, whose match would otherwise stay the current one.
    LogicMan::getInstance().cancelCurMatch();
    // The time left starts at zero, which counts as timed out, so the clock is wound before the
    // board is drawn.
    restartTurnTime();
    updateData(true);
    if (m_match->isOppTurn())
        startPolling();
    // The record may already be over on entering, in which case no later event need come to end
    // it.
    checkGameOver();

    scheduleUpdate();
    listen(kEventTypeLiveMatchUpdateData, &UILiveGameMatch::onEventGamblingData);
    listen(kEventTypeLiveMatchMyDiceResult, &UILiveGameMatch::onEventReceiveDiceResult);
    listen(kEventTypeLiveMatchOppSubmit, &UILiveGameMatch::onEventOppSubmit);
    listen(kEventTypeProtocolError, &UILiveGameMatch::onEventHandleError);
    listen(kEventTypeLiveMatchStartGame, &UILiveGameMatch::onEventNextMatch);
}

void UILiveGameMatch::onExit() {
    AudioEngine::getInstance().stopAllEffects();
    // Once superseded, the record belongs to the next match, and a reset would wipe that.
    if (!m_isSuperseded)
        m_match->resetData();
    UIBase::onExit();
}

int UILiveGameMatch::getBonusRollLimit() const {
    return ConfigMan::getInstance().getGlobalConfig().gemRollMaxTimesInLiveMatch;
}

void UILiveGameMatch::requestRoll(const Holds& held) {
    MsgMan::getInstance().liveGamblingRoll(m_match->id, held);
    startIndicator(localize("Rolling..."));
}

void UILiveGameMatch::requestPlay(Box box) {
    // The move is noted before it is sent, with its score taken from the roll as it stands now.
    // The message itself carries just the box.
    m_match->myLastMove.box = box;
    m_match->myLastMove.score = getTurn().calculateScore(box);
    MsgMan::getInstance().liveSendGamblingResult(m_match->id, box);
    startIndicator(localize("Submitting..."));
}

// With the clock running there is no time for the shop.
void UILiveGameMatch::onLackDiamond() {
    LogicMan::getInstance().outOfCoinOrDiamond(false);
    showMsgBox(localize("msgbox.lackdiamond3"));
}

void UILiveGameMatch::restartTurnTime() {
    m_turnTimeLeft = getTurnTime();
}

void UILiveGameMatch::update(float seconds) {
    // At zero the clock stays put until restartTurnTime, so a timeout is handled once and not on
    // each frame.
    if (m_turnTimeLeft <= 0)
        return;
    m_turnTimeLeft = std::max(0.0f, m_turnTimeLeft - seconds);
    const bool isMyTurn = m_match->isMyTurn();
    if (!isMyTurn && !m_match->isOppTurn())
        return;
    // With turns of 60 seconds, 15 seconds left fill 25 percent of the ring; the other seat's ring
    // is emptied.
    const float percent = m_turnTimeLeft / getTurnTime() * kWholePercent;
    m_me.timer->setPercentage(isMyTurn ? percent : 0);
    m_opponent.timer->setPercentage(isMyTurn ? 0 : percent);
    // Only my own timeout has consequences here. When the opponent's time is up, the board goes on
    // waiting for news from the server.
    if (isMyTurn && m_turnTimeLeft <= 0)
        onTurnTimeout();
}

// The server plays the turn out, and the poll tells how.
void UILiveGameMatch::onTurnTimeout() {
    m_match->resetRollData();
    closeTurn();
    updateMyTotalScore(false);
    startPolling();
}

void UILiveGameMatch::updateData(bool withDice) {
    const Player& me = LogicMan::getInstance().getPlayer();
    m_me.showPlayer(me.name, me.portrait);
    m_opponent.showPlayer(m_match->opponent.name, m_match->opponent.portrait);
    get(kTopPath).get<ui::Text>("ImageView_BetBack/Label_Count").setString(std::to_string(2 * int64_t{m_match->bet}));

    m_myColumn.showCard(m_match->myData);
    m_me.showTotals(m_match->myData);
    m_otherColumn.showCard(m_match->oppData);
    m_opponent.showTotals(m_match->oppData);
    // Left out after my own move, whose dice are about to fly off.
    if (withDice)
        updateDiceResult(false);
}

void UILiveGameMatch::updateTotalScore(LiveSeat& seat, const ScoreCard& card, bool animate) {
    showTotal(*seat.counter, card.getTotalScore(), animate);
    seat.sums.showAfterMove(card);
}

void UILiveGameMatch::showOppScore(Box box, int points) {
    ui::Text* label = m_otherColumn.getLabel(box);
    scrollToShow(*label);
    label->setString(std::to_string(points));
    // Hidden and enlarged first, then popped after half a second. The scroll takes 0.2 seconds, so
    // the box is in view by the time its points appear.
    label->setVisible(false);
    label->setScale(kPopScale);
    label->runAction(sequence(delay(kPopDelay), show(), easeBackOut(scaleTo(kPopSeconds, 1))));
}

void UILiveGameMatch::scrollToShow(const Node& label) {
    const Vec2 place = label.getWorldPosition();
    // A box already in view is not moved under the player's eyes.
    if (m_scrollView->getWorldBounds().contains(place))
        return;
    const Node& card = m_scrollView->getInnerContainer();
    const float cardHeight = card.getContentSize().height;
    const float viewHeight = m_scrollView->getContentSize().height;
    // The share of the scroll range that brings the label to the middle of the view, measured from
    // the top while y counts from the bottom. For a card 1000 high, a view of 400 and a label at y
    // 300, it is (1000 - 200 - 300) / 600, about 0.83.
    const float share = (cardHeight - viewHeight / 2 - card.convertToNodeSpace(place).y) / (cardHeight - viewHeight);
    // Labels near either end cannot be centred: y 950 on that card gives -0.25, which becomes the
    // very top.
    m_scrollView->scrollToPercent(std::clamp(share, 0.0f, 1.0f) * kWholePercent, kScrollSeconds, false);
}
