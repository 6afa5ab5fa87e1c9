/*
 * Plays two scripted turns on the game board. GuideLogic holds the current step; the handlers read
 * it, move it on and put up the next tip, whose arrows mark what the player may tap. The first
 * turn runs from RollFiveKind through PlayFiveKind and WatchScore to WatchOpponent, the second
 * from HoldThree through HoldFourth, PickStraight and PlayStraight to Finished. The guide layer is
 * made once the board has entered, and the later handlers use it without a null check.
 */
#include "Classes/view/tutorial/UIGuideMatch.h"

#include "Classes/logic/services/Track.h"
#include "Classes/logic/tutorial/GuideLogic.h"
#include "Classes/view/board/UISurprizeBonus50.h"

namespace {

using Step = GuideLogic::Step;

constexpr Color kDimColor{150, 150, 150};
/// How far down the card the boxes of the script show.
constexpr float kScrollPercent = 80;
constexpr float kPause = 1;
constexpr float kFadeTime = 0.5f;
constexpr int kOpponentsChance = 21;

Step currentStep() {
    return GuideLogic::getInstance().getStep();
}

void advanceTo(Step step) {
    GuideLogic::getInstance().setStep(step);
}

} // namespace

// The match is taken from GuideLogic here, so startGuide() comes before the board is created, as
// in the wizard's onBtnGO().
UIGuideMatch::UIGuideMatch() : UIScreen(GuideLogic::getInstance().getMatch()) {}

bool UIGuideMatch::doInit() {
    UIGameMatch::doInit();
    // The tutorial is left by Return or Skip. Giving up stands right under Return, where the last arrow points up from.
    get("ImageView_Back/ImageView_ScoreBack/Button_Chat").setVisible(false);
    get("ImageView_Back/ImageView_NameBack/Button_GiveUp").setVisible(false);
    return true;
}

void UIGuideMatch::onEnterTransitionDidFinish() {
    UIGameMatch::onEnterTransitionDidFinish();
    // The card jumps to its place instead of scrolling there, so onViewScrollEnd() can be called
    // directly. Direction None then keeps the player from moving the boxes that the arrows will
    // point at.
    m_scrollView->jumpToPercent(kScrollPercent);
    onViewScrollEnd();
    m_scrollView->setDirection(ui::ScrollView::Direction::None);
}

void UIGuideMatch::doDark(bool dark) {
    getRootWidget().setColor(dark ? kDimColor : engine::kWhite);
}

// Replaces the whole tip. OK is hidden each time, so a caller that wants it enables it after this
// call, as update() does. Without a target no arrow is left, and the board takes no touches.
void UIGuideMatch::showTip(const std::string& titleKey, const std::string& contentKey, ui::Widget* target) {
    UIGuideLayer& guide = *getGuideLayer();
    guide.setTipText(localize(titleKey), localize(contentKey));
    guide.enableOKButton(false);
    guide.clearAllArrows();
    if (target)
        guide.showArrow(*target);
}

void UIGuideMatch::onViewScrollEnd() {
    showDialog(UIGuideLayer::create([this] { onTipRead(); }));
    showTip("newbieguide.rolltext1", "newbieguide.rolltext2", m_controls.getRollButton());
}

// The held dice are ignored: GuideLogic makes the throw without them. The first throw hides the
// layer at once and is followed up by afterDiceAnim() and update(), the later ones by
// onDiceResultEnd() after a pause.
void UIGuideMatch::requestRoll(const Holds&) {
    getGuideLayer()->clearAllArrows();
    if (currentStep() == Step::RollFiveKind) {
        GuideLogic::getInstance().rollFiveOfKind();
        getGuideLayer()->disappear(0);
    } else {
        GuideLogic::getInstance().rollDice();
        scheduleOnce("onDiceResultEnd", kPause, [this] { onDiceResultEnd(); });
    }
}

// The step is still RollFiveKind after the first throw, because onTipRead() is what moves it on.
// Later throws therefore start no polling.
void UIGuideMatch::afterDiceAnim() {
    UIGameMatch::afterDiceAnim();
    if (currentStep() == Step::RollFiveKind)
        scheduleUpdate();
}

void UIGuideMatch::update(float) {
    if (findDialog<UISurprizeBonus50>())
        return;
    // Stops the polling first, or the tip would be set again every frame.
    unscheduleUpdate();
    showTip("newbieguide.fiveofkind", "newbieguide.fiveofkinddesc");
    getGuideLayer()->enableOKButton(true);
    getGuideLayer()->appear(UIGuideLayer::kFadeInTime);
}

// Two tips wait for OK, the one after the first throw and the one on the opponent's move; at other
// steps this does nothing.
void UIGuideMatch::onTipRead() {
    if (currentStep() == Step::RollFiveKind) {
        advanceTo(Step::PlayFiveKind);
        showTip("newbieguide.select5", "newbieguide.select5desc", m_myColumn.getPicture(Box::FiveKind));
    } else if (currentStep() == Step::WatchOpponent) {
        advanceTo(Step::HoldThree);
        m_controls.setRollEnabled(true);
        showTip("newbieguide.yourturn", "newbieguide.yourturndesc", m_controls.getRollButton());
    }
}

// The step tells which throw of the second turn has ended: HoldThree the first, HoldFourth the
// second, PickStraight the third.
void UIGuideMatch::onDiceResultEnd() {
    // Counts from 0, so the loop below marks dice 0, 1 and 2, and index 3 is the fourth die.
    constexpr std::size_t kFourthDie = 3;
    if (currentStep() == Step::HoldThree) {
        showTip("newbieguide.straight", "newbieguide.straightdesc");
        for (std::size_t die = 0; die < kFourthDie; ++die)
            getGuideLayer()->showArrow(*m_dice.getBack(die));
    } else if (currentStep() == Step::HoldFourth) {
        showTip("newbieguide.straight3", "newbieguide.straight3desc", m_dice.getBack(kFourthDie));
    } else if (currentStep() == Step::PickStraight) {
        showTip("newbieguide.straightok", "newbieguide.straightokdesc", m_myColumn.getPicture(Box::LargeStraight));
    }
}

void UIGuideMatch::onImgDice(Ref* sender) {
    const std::optional<std::size_t> die = m_dice.findDie(sender);
    if (!die || m_dice.isRolling())
        return;
    UIGameMatch::onImgDice(sender);
    // The script waits until the last marked die is tapped: of three arrows, the first two taps
    // return below and the third moves on. The next tip's arrow on Roll makes hasArrows() true
    // again, so one more tap on a die cannot skip a step.
    getGuideLayer()->hideArrow(*m_dice.getBack(*die));
    if (getGuideLayer()->hasArrows())
        return;

    if (currentStep() == Step::HoldThree) {
        advanceTo(Step::HoldFourth);
        showTip("newbieguide.straight2", "newbieguide.straight2desc", m_controls.getRollButton());
    } else if (currentStep() == Step::HoldFourth) {
        advanceTo(Step::PickStraight);
        showTip("newbieguide.straight4", "newbieguide.straight4desc", m_controls.getRollButton());
    }
}

void UIGuideMatch::onImgSelResult(Ref* sender) {
    // The board handles the tap first, so that hasSelection() tells its outcome. A tap that leaves
    // nothing selected brings no Play tip.
    UIGameMatch::onImgSelResult(sender);
    if (!m_picker.hasSelection())
        return;
    if (currentStep() == Step::PickStraight)
        advanceTo(Step::PlayStraight);
    showTip("newbieguide.play", "newbieguide.playdesc", m_controls.getPlayButton());
}

// The step moves before playScore(), so that what follows the play, such as afterScoreAnim(),
// reads the new one.
void UIGuideMatch::requestPlay(Box box) {
    if (currentStep() == Step::PlayFiveKind) {
        advanceTo(Step::WatchScore);
        showTip("newbieguide.scoreboard", "newbieguide.scoredesc");
    } else {
        advanceTo(Step::Finished);
        getGuideLayer()->clearAllArrows();
        getGuideLayer()->disappear(kFadeTime);
    }
    GuideLogic::getInstance().playScore(box);
}

// Not the board's own, which would go on to the end of the move and leave.
void UIGuideMatch::afterScoreAnim() {
    stopLoopSound(kCountingSound);
    UIGuideLayer& guide = *getGuideLayer();
    // WatchScore leads to the opponent's move after a pause. The next call then finds
    // WatchOpponent and offers OK, which the tip of updateOppScoreAnim() had hidden.
    if (currentStep() == Step::WatchScore) {
        advanceTo(Step::WatchOpponent);
        guide.disappear(kFadeTime);
        scheduleOnce("updateOppScoreAnim", kPause, [this] { updateOppScoreAnim(); });
    } else if (currentStep() == Step::WatchOpponent) {
        guide.enableOKButton(true);
    } else if (currentStep() == Step::Finished) {
        guide.appear(kFadeTime);
        showTip("newbieguide.finish", "newbieguide.finishdesc");
        guide.showArrow(get("ImageView_Back/ImageView_ScoreBack/Button_Return"), UIGuideLayer::ArrowPlace::Below);
        Track::completeTutorial("NewbieGuide");
    }
    updateDiceResult(false);
}

// The opponent's move is shown rather than played: the total and the Chance box both get the same
// 21.
void UIGuideMatch::updateOppScoreAnim() {
    getGuideLayer()->appear(kFadeTime);
    showTip("newbieguide.buddyturn", "newbieguide.buddyturndesc");
    showTotal(*m_otherCounter, kOpponentsChance, true);
    m_otherColumn.showScore(Box::Chance, kOpponentsChance);
    m_match->setStatus(MatchStatus::MyTurn);
}

void UIGuideMatch::onBtnGoBack(Ref*) {
    getGuideLayer()->sayGoodbye();
    Track::newbieGuide(Track::GuideStep::Completed);
}
