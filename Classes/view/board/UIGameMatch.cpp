/*
 * Draws the board of a turn-based match and sends the player's rolls and plays either to the local
 * game logic or to the server. Entering settles on a match, draws it and only then subscribes to
 * the events; later updates come back through drawForSideToMove, which chooses the side for the
 * left column. That choice is kept in m_leftSide, which decides whose card a turn is scored on and
 * whose total is counted. A finished play closes the turn and shows the new total, and the end of
 * that animation starts the check that hands over or leaves.
 */
#include "Classes/view/board/UIGameMatch.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/PortraitHelper.h"

#include <fmt/format.h>

namespace {

constexpr float kCardGap = 5;
constexpr Vec2 kMyCounterPosition{130, 51};
constexpr Vec2 kOtherCounterPosition{306, 51};
constexpr Size kCounterSize{100, 56};
constexpr float kCounterFontSize = 44;

} // namespace

UIGameMatch::UIGameMatch(GameMatchPtr match)
    : UIScreen("Cubehall/GameMatch.csb", PanelId::GameMatch), m_match(std::move(match)) {}

void UIGameMatch::onAdjustLayout() {
    const float scoreBarHeight = get("ImageView_Back/ImageView_ScoreBack").getContentSize().height;
    ui::Widget& nameBar = get("ImageView_Back/ImageView_NameBack");
    // With a window 960 high, a score bar of 100 and a name bar of 60, the name bar is set at y
    // 860 and the card is fitted under 160, plus the gap.
    nameBar.setPositionY(getWinSize().height - scoreBarHeight);
    fitCardUnder(scoreBarHeight + nameBar.getContentSize().height, kCardGap);

    // The controller is asked because m_match can still be null until the board has entered.
    if (const GameMatchPtr match = LogicMan::getInstance().getCurMatch(); match && match->isLocal) {
        get("ImageView_Back/ImageView_ScoreBack/Button_Chat").setVisible(false);
        nameBar.get("Button_OtherGift").setEnabled(false);
    }
}

bool UIGameMatch::doInit() {
    UIDiceBoard::doInit();
    m_otherColumn.bind(*m_scrollView);
    m_myTotals.bind(*m_scrollView);
    m_otherTotals.bind(*m_scrollView);

    ui::Widget& scoreBar = get("ImageView_Back/ImageView_ScoreBack");
    // The draw methods use both counters without a null check, so they have to exist before the
    // first draw.
    m_myCounter = addTotalCounter(scoreBar, "SpinNum_Me", kMyCounterPosition, kCounterSize, kCounterFontSize);
    m_otherCounter = addTotalCounter(scoreBar, "SpinNum_Other", kOtherCounterPosition, kCounterSize, kCounterFontSize);

    onClick(scoreBar.get("Button_Return"), &UIGameMatch::onBtnGoBack);
    onClick("ImageView_Back/ImageView_NameBack/Button_GiveUp", &UIGameMatch::onBtnGiveUp);
    bindSideFeatures();
    return true;
}

void UIGameMatch::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    // A match handed to the constructor is kept as it is. Only one taken from the controller is
    // watched by leaveIfMatchIsGone. With neither, the board leaves before anything below can
    // dereference m_match.
    if (!m_match) {
        m_match = LogicMan::getInstance().getCurMatch();
        if (!m_match)
            return leaveMatch();
        listen(kEventTypePlayingGameChange, &UIGameMatch::leaveIfMatchIsGone);
    }
    LogicMan::getInstance().startGetChatData();
    drawForSideToMove();
    m_match->newGift = false;

    listen(kEventTypeReceiveDiceResult, [this] { onEventReceiveDiceResult(); });
    listen(kEventTypeDicePlayFinish, &UIGameMatch::onEventDicePlayFinish);
    listen(kEventTypeGameOver, &UIGameMatch::onEventGameOver);
    listen(kEventTypeGamblingSurrender, &UIGameMatch::onEventGiveUp);
    listen(kEventTypeSendGift, &UIGameMatch::onEventSendGift);
    listen(kEventTypeStartNewGame, &UIGameMatch::onEventStartGame);
    listen(kEventTypeUpdateGamblingData, &UIGameMatch::onEventUpdateData);
    listen(kEventTypeShowElseInfo, &UIGameMatch::onEventShowOppInfo);
    listen(kEventTypeProtocolError, &UIGameMatch::onEventHandleError);
}

// Also runs after a visit that found no match, in which startGetChatData was never called.
void UIGameMatch::onExit() {
    engine::AudioEngine::getInstance().stopAllEffects();
    LogicMan::getInstance().stopGetChatData();
    UIBase::onExit();
}

// Replaces the record as well as the picture, so that later rolls and plays go to the new match.
void UIGameMatch::reloadMatch() {
    const GameMatchPtr match = LogicMan::getInstance().getCurMatch();
    if (!match)
        return leaveMatch();
    m_match = match;
    drawForSideToMove();
}

// An online match keeps the player on the left even during the opponent's turn. Only a local one
// is mirrored.
void UIGameMatch::drawForSideToMove() {
    if (m_match->isLocal && m_match->isOppTurn())
        updateDataAsOpp();
    else
        updateData();
}

// More than a repaint: updating the player's own gift can take the next one off the queue and
// start its animation.
void UIGameMatch::updateData() {
    drawSides(Side::Mine);
    updateLastGift(Side::Mine);
    updateLastGift(Side::Opponent);
    pulseChatIfUnread();
}

void UIGameMatch::updateDataAsOpp() {
    drawSides(Side::Opponent);
}

void UIGameMatch::drawSides(Side left) {
    const Side right = left == Side::Mine ? Side::Opponent : Side::Mine;
    // getTurn picks its card by this field, so it changes before the rest of the board is redrawn.
    m_leftSide = left;
    showPlayer("Me", left);
    showPlayer("Other", right);
    setText("ImageView_Back/ImageView_ScoreBack/Label_Bet", GameUtil::getBet(*m_match));
    setText("ImageView_Back/ImageView_NameBack/Label_TurnLeft", localize("%d turns left", m_match->getTurnsLeft(left)));
    setText("ImageView_Back/ImageView_NameBack/Label_OppLastTurn", GameUtil::getLastTurnDesc(*m_match, right, false));

    m_myCounter->setCurNumber(m_match->getTotalScore(left));
    m_myColumn.showCard(m_match->card(left));
    m_myTotals.show(m_match->card(left));
    m_otherCounter->setCurNumber(m_match->getTotalScore(right));
    m_otherColumn.showCard(m_match->card(right));
    m_otherTotals.show(m_match->card(right));
    updateDiceResult(false);
}

// The column names a place on the screen and not a person. In a mirrored draw, "Me" comes with
// Side::Opponent, and Label_NameMe shows the opponent's name.
void UIGameMatch::showPlayer(std::string_view column, Side side) {
    const Player& me = LogicMan::getInstance().getPlayer();
    const bool isMe = side == Side::Mine;
    setText(fmt::format("ImageView_Back/ImageView_NameBack/Label_Name{}", column),
            isMe ? me.name : m_match->opponent.name);
    PortraitHelper::getInstance().loadPortrait(
        &get<ui::ImageView>(fmt::format("ImageView_Back/ImageView_ScoreBack/ImageView_Portrait{}", column)),
        isMe ? me.portrait : m_match->opponent.portrait);
}

bool UIGameMatch::isTurnOpen() const {
    // In a local match both players use this device, so the turn is open until the match is over,
    // whoever is to move.
    return m_match && (m_match->isLocal ? !m_match->isOver() : m_match->isMyTurn());
}

int UIGameMatch::getBonusRollLimit() const {
    return m_match->isLocal ? 0 : ConfigMan::getInstance().getGlobalConfig().gemRollMaxTimesInMatch;
}

void UIGameMatch::requestRoll(const Holds& held) {
    if (m_match->isLocal)
        return LogicMan::getInstance().localRollDice(held);
    // The indicator starts only if rollDice returns true. Otherwise the board stays as it was.
    if (LogicMan::getInstance().rollDice(m_match->id, held))
        startIndicator(localize("Rolling..."));
}

void UIGameMatch::requestPlay(Box box) {
    if (m_match->isLocal)
        return LogicMan::getInstance().localPlayDice(box);
    // The move is noted before it is sent, with the score that the current roll gives on the card
    // as it stands. The card itself is not filled in here.
    m_match->myLastMove.box = box;
    m_match->myLastMove.score = getTurn().calculateScore(box);
    MsgMan::getInstance().sendGamblingResult(m_match->id, box);
    startIndicator(localize("Submitting..."));
}

// Also called by onEventHandleError once it has entered a move whose reply was lost, so both cases
// end the turn alike.
void UIGameMatch::onEventDicePlayFinish() {
    closeTurn();
    updateMyTotalScore(true);
}

void UIGameMatch::updateMyTotalScore(bool animate) {
    // Goes by m_leftSide and not by whose turn it is: after a local move the turn may have passed
    // on, while the left column still shows the mover.
    const ScoreCard& card = m_match->card(m_leftSide);
    showTotal(*m_myCounter, card.getTotalScore(), animate);
    m_myTotals.showAfterMove(card);
}

void UIGameMatch::afterScoreAnim() {
    UIDiceBoard::afterScoreAnim();
    // From here delayedReturnMainPanel runs every half second. It redraws an unfinished local
    // match for the next mover, and otherwise waits for focus to show the result or leave.
    startEndOfMoveCheck();
}
