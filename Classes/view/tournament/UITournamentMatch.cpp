/*
 * Runs a solo tournament game on the dice board it inherits, from the first roll to the result
 * screen. A chosen box goes out through requestPlay, and onEventDicePlayFinish closes the turn
 * once the score is in. After the score animation the path leads through afterScoreAnim and
 * afterDiceFlown to delayedThisRollOver, which opens the next turn or leaves for the result. m_run
 * supplies the dice, card and totals throughout, and m_isSubmitting holds back rolls and picks
 * while a move is out. Known errors are steered back into the same path, and a run that has
 * vanished ends in a message box.
 */
#include "Classes/view/tournament/UITournamentMatch.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/Track.h"
#include "Classes/view/tournament/UITournamentResult.h"

#include <cmath>

namespace {

constexpr auto kTopPath = "ImageView_Back/ImageView_Top";
constexpr ScoreColumn::Style kSoloColumn{.upperPath = "ImageView_Upper",
                                         .lowerPath = "ImageView_Lower",
                                         .boxPicture = "Cubehall/TournamentMatch/dice_blank1.png",
                                         .selectedPicture = "Cubehall/TournamentMatch/dice_blank2.png",
                                         .badgeDrop = 35,
                                         .previewColor = {30, 115, 142}};

constexpr float kCardGap = 3;
constexpr Vec2 kCounterPosition{538, 107};
constexpr Size kCounterSize{140, 70};
constexpr float kCounterFontSize = 50;

/// Where the run's mark score stands on the bar.
constexpr int kMarkPercent = 61;
constexpr float kProgressSeconds = 1;
constexpr float kPauseBetweenMoves = 0.5f;

Tournament& myTournament() {
    return LogicMan::getInstance().getPlayer().tournament;
}

} // namespace

UITournamentMatch::UITournamentMatch()
    : UIScreen("Cubehall/TournamentsMain.csb", PanelId::TournamentMatch, kSoloColumn) {}

void UITournamentMatch::onLocalize() {
    UIDiceBoard::onLocalize();
    addWidgetsToLocalizeList(kTopPath, {"Label_Title", "Label_ScoreTitle", "Label_Gem", "Label_Cup"});
}

void UITournamentMatch::onAdjustLayout() {
    fitCardUnder(get(kTopPath).getContentSize().height, kCardGap);
}

bool UITournamentMatch::doInit() {
    UIDiceBoard::doInit();
    ui::Widget& top = get(kTopPath);
    m_counter = addTotalCounter(top, "SpinNum_Me", kCounterPosition, kCounterSize, kCounterFontSize);
    m_progress = &top.get<ui::LoadingBar>("ImageView_RankBack/LoadingBar_Rank");
    onClick(top.get("Button_Return"), &UITournamentMatch::onBtnGoBack);
    return true;
}

void UITournamentMatch::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    // The run is fetched when the transition is over, and isTurnOpen stays false until then.
    // Without a run no listener is added, as their handlers read m_run.
    m_run = LogicMan::getInstance().getCurTournamentMatch();
    if (!m_run)
        return onEventTournamentExpire();
    updateData();

    listen(kEventTypeTournamentDiceResult, [this] { onEventReceiveDiceResult(); });
    listen(kEventTypeTournamentScoreSent, &UITournamentMatch::onEventDicePlayFinish);
    listen(kEventTypeGameOver, &UITournamentMatch::onEventGameOver);
    listen(kEventTypeProtocolError, &UITournamentMatch::onEventHandleError);
    listen(kEventTypeTournamentExpire, &UITournamentMatch::leaveIfRunIsGone);
    listen(kEventTypePlayingGameChange, &UITournamentMatch::leaveIfRunIsGone);
}

void UITournamentMatch::updateData() {
    updateTotalScore(false);
    m_progress->setPercent(m_run->calcScoreProgress(kMarkPercent));
    m_myColumn.showCard(m_run->card);
    updateDiceResult(false);
}

void UITournamentMatch::updateTotalScore(bool animate) {
    showTotal(*m_counter, m_run->getTotalScore(), animate);
    const auto showSum = [this](std::string_view path, int sum) {
        m_scrollView->get<ui::Text>(path).setString(std::to_string(sum));
    };
    showSum("ImageView_Bonus/Label_BonusValue", m_run->getUpperBonus());
    showSum("ImageView_LowerTail/Label_UpperTotalMe", m_run->getUpperTotalScore());
    showSum("ImageView_LowerTail/Label_LowerTotalMe", m_run->getLowerTotalScore());
}

void UITournamentMatch::transmitProgress(float target) {
    // The starting percentage is captured once, so the steps do not build on each other: going
    // from 40 to 60, a share of 0.5 shows 50.
    m_progress->runAction(engine::tween(kProgressSeconds, [this, from = m_progress->getPercent(), target](float share) {
        m_progress->setPercent(std::lerp(from, target, share));
    }));
}

int UITournamentMatch::getBonusRollLimit() const {
    return ConfigMan::getInstance().getGlobalConfig().gemRollMaxTimesInTournament;
}

// While the last move is unconfirmed the tap ends in a hint and does not reach the base board.
// onImgSelResult keeps the same rule for picking a box.
void UITournamentMatch::onBtnRollDice(Ref* sender) {
    if (m_isSubmitting)
        return showHints(localize("tournamentmatch.submitlastscore"));
    UIDiceBoard::onBtnRollDice(sender);
}

void UITournamentMatch::onImgSelResult(Ref* sender) {
    if (m_isSubmitting)
        return showHints(localize("tournamentmatch.submitlastscore"));
    UIDiceBoard::onImgSelResult(sender);
}

void UITournamentMatch::requestRoll(const Holds& held) {
    if (LogicMan::getInstance().tournamentRoll(m_run->serialNumber, held))
        startIndicator(localize("Rolling..."));
}

void UITournamentMatch::requestPlay(Box box) {
    MsgMan::getInstance().sendTournamentResult(m_run->serialNumber, box);
    startIndicator(localize("Submitting..."));
    // Stays set until onEventDicePlayFinish or a TOURNAMENT_ROLL_NOT_YET error clears it.
    m_isSubmitting = true;
}

// The totals come from m_run, so the move has to be recorded there first; takeMoveAsPlayed does
// that when the reply was lost.
void UITournamentMatch::onEventDicePlayFinish() {
    closeTurn();
    updateTotalScore(true);
    m_isSubmitting = false;
}

void UITournamentMatch::afterScoreAnim() {
    // The end of the dice's flight carries the game on, while the bar moves independently of it.
    m_dice.flyOff(getWinSize().width / 2, [this] { afterDiceFlown(); });
    transmitProgress(m_run->calcScoreProgress(kMarkPercent));
    UIDiceBoard::afterScoreAnim();
    engine::AudioEngine::getInstance().stopAllEffects();
}

void UITournamentMatch::afterDiceFlown() {
    scheduleOnce("delayedThisRollOver", kPauseBetweenMoves, [this] { delayedThisRollOver(); });
}

void UITournamentMatch::delayedThisRollOver() {
    // The game over event must have set m_isGameOver by now, or a finished run would be given
    // another turn.
    if (!m_isGameOver)
        return updateDiceResult(false);
    myTournament().removeTournamentMatchByID(m_run->serialNumber);
    LogicMan::getInstance().cancelCurMatch();
    switchTo(UITournamentResult::create(), Transition::MoveInFromLeft);
}

void UITournamentMatch::onEventHandleError(const ErrorEvent& event) {
    if (event.name == "TOURNAMENT_ROLL_ERROR") {
        // If the run is already complete, this error finishes it; otherwise it just blocks further
        // rolls.
        if (m_run->isGameOver())
            finishMoveWithoutReply();
        m_controls.setRollEnabled(false);
    } else if (event.name == "TOURNAMENT_ROLL_NOT_YET") {
        // Clears the dice and reopens the turn, so that the player can roll again.
        m_run->resetDiceData();
        updateDiceResult(false);
        m_isSubmitting = false;
    } else if (event.name == "TOURNAMENT_PLAY_REPEAT") {
        // The move is recorded first because finishMoveWithoutReply asks the run whether it is
        // over, and this move may have filled the last box.
        takeMoveAsPlayed();
        finishMoveWithoutReply();
    } else {
        return;
    }
    Track::netTimeout(event.name);
}

// The move had already reached the server; only its reply was lost.
void UITournamentMatch::takeMoveAsPlayed() {
    // The score is worked out from the current dice, so this has to run before
    // onEventDicePlayFinish closes the turn. Without a selection nothing is recorded.
    if (m_picker.hasSelection())
        m_run->recordMove(m_picker.getSelected(), getTurn().calculateScore(m_picker.getSelected()));
}

void UITournamentMatch::finishMoveWithoutReply() {
    if (m_run->isGameOver()) {
        myTournament().recordFinishedRun(*m_run);
        // Stands in for the event that the lost reply would have caused. It comes before
        // onEventDicePlayFinish so that m_isGameOver is set when the turn is wound up.
        EventMan::raise(GameOverEvent(nullptr));
    }
    onEventDicePlayFinish();
}

void UITournamentMatch::onBtnGoBack() {
    if (!m_counter->isSpinning())
        leaveRun();
}

// Replies no longer reach a record that has expired, or that a fresh list from the server has replaced.
void UITournamentMatch::leaveIfRunIsGone() {
    // Compares the records themselves, not their serial numbers, so a new record with the same
    // number counts as a replacement. A finished run is exempt, because delayedThisRollOver
    // removes it on purpose.
    if (!m_isGameOver && myTournament().getTournamentMatchByID(m_run->serialNumber) != m_run)
        onEventTournamentExpire();
}

void UITournamentMatch::onEventTournamentExpire() {
    // Several events can report the same loss. The first call reads false and shows the box; later
    // ones read true and stop.
    if (std::exchange(m_hasExpired, true))
        return;
    stopIndicator();
    showMsgBox(localize("cubehall.expired"), MsgBoxType::Ok, &UITournamentMatch::onMsgBoxTournamentExpire);
}

// Also reached when no run was found on entering, so it must not touch m_run.
void UITournamentMatch::leaveRun() {
    LogicMan::getInstance().cancelCurMatch();
    returnToHub();
}
