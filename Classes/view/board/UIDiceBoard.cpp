/*
 * Runs a turn between the player's taps and the requests that a derived board sends. Handlers
 * check that the turn is open, then change the holds or the selection, or call `requestRoll` or
 * `requestPlay`. New dice come back through `onEventReceiveDiceResult` to `updateDiceResult`,
 * which sets the buttons, animates the roll and reaches `afterDiceAnim` for the previews.
 * `getTurn` gives access to the board's record, so holds are written straight into it. `doInit`
 * must have bound the widgets before any of this.
 */
#include "Classes/view/board/UIDiceBoard.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/view/base/PanelFactory.h"
#include "Classes/view/base/ShopOffer.h"
#include "Classes/view/board/UISurprizeBase.h"
#include "Classes/view/board/UISurprizeBonus50.h"

#include <algorithm>

namespace {

constexpr auto kCardPath = "ImageView_Back/ScrollView_Center";
constexpr auto kRollBarPath = "ImageView_Back/ImageView_RollBack";
constexpr auto kClickSound = "audio/click_dice.mp3";

constexpr int kTotalDigits = 3;
constexpr float kCountingSpeed = 10;
constexpr float kLongestCount = 1.2f;

} // namespace

UIDiceBoard::UIDiceBoard(std::string layoutFile, PanelId panelID, const ScoreColumn::Style& myColumn)
    : UIBase(std::move(layoutFile), panelID), m_myColumn(myColumn) {
    m_isPlaying = true;
    m_isMatch = true;
}

void UIDiceBoard::onLocalize() {
    addTextsToLocalizeList(get(kCardPath));
    addWidgetsToLocalizeList(kRollBarPath, {"Button_Play"});
}

void UIDiceBoard::fitCardUnder(float topHeight, float gap) {
    const engine::Rect rollBar = get(kRollBarPath).getBoundingBox();
    ui::Widget& card = get(kCardPath);
    // In a window 960 high with a top of 160, a roll bar of 200 and a gap of 10, the card gets 960
    // - 160 - 200 - 20 = 580. The sum fits only if the roll bar starts at the bottom of the
    // window.
    card.setHeight(getWinSize().height - topHeight - rollBar.height - 2 * gap);
    card.setPositionY(rollBar.maxY() + gap);
}

bool UIDiceBoard::doInit() {
    bindWidget(m_scrollView, kCardPath);
    m_myColumn.bind(*m_scrollView);
    // These handlers are virtual, and a pointer to a virtual member dispatches on the object, so a
    // board's override receives the tap.
    m_myColumn.setTapListener(toCallback<ui::Widget*>(&UIDiceBoard::onImgSelResult));

    ui::Widget& rollBar = get(kRollBarPath);
    m_dice.bind(rollBar, toCallback<ui::Widget*>(&UIDiceBoard::onImgDice));
    m_controls.bind(rollBar, toCallback<ui::Widget*>(&UIDiceBoard::onBtnRollDice),
                    toCallback<ui::Widget*>(&UIDiceBoard::onBtnPlay));
    return true;
}

SpinNum* UIDiceBoard::addTotalCounter(ui::Widget& holder, std::string name, Vec2 position, Size size, float fontSize) {
    const auto counter = SpinNum::create(kTotalDigits);
    counter->setName(std::move(name));
    counter->setContentSize(size);
    counter->setPosition(position);
    counter->setFontName("Lato-Black");
    counter->setFontSize(fontSize);
    counter->setFontColor(engine::kBlack);
    counter->setSpinType(SpinNum::SPIN_TYPE::Odometer);
    counter->setSpinSpeed(kCountingSpeed);
    counter->setMaxDuration(kLongestCount);
    counter->setEndHandler([this] { afterScoreAnim(); });
    holder.addChild(counter);
    return counter;
}

void UIDiceBoard::showTotal(SpinNum& counter, int total, bool animate) {
    if (!animate)
        return counter.setCurNumber(total);
    // The sound is stopped by `afterScoreAnim` when a count ends, so it starts only when there is
    // a difference to count.
    if (counter.getCurNumber() != total)
        playSound(kCountingSound, true);
    counter.transitTo(total);
}

void UIDiceBoard::onBtnRollDice(Ref*) {
    if (!isTurnOpen())
        return;
    const DiceResult& roll = getTurn().roll;
    // With every die held a roll would change nothing, so the player gets a message and no request
    // goes out.
    if (std::ranges::all_of(roll.held, std::identity{}))
        return showMsgBox(localize("gamematch.cannotselect"));
    // The price is looked up with the number of rolls already made, just as `offerRoll` does, so
    // this check and the figure on the button agree.
    if (LogicMan::getInstance().getPlayer().diamond < GameUtil::getBonusRollDiamond(roll.rollCount))
        return onLackDiamond();
    requestRoll(roll.held);
}

void UIDiceBoard::onLackDiamond() {
    offerShop(*this, ShopTab::Diamonds, localize("msgbox.lackdiamond"),
              toCallback<MsgBoxResult>(&UIDiceBoard::onMsgBoxLackDiamond));
}

void UIDiceBoard::onMsgBoxLackDiamond(MsgBoxResult result) {
    answerShopOffer(*this, ShopTab::Diamonds, result);
}

void UIDiceBoard::onEventReceiveDiceResult() {
    stopIndicator();
    updateDiceResult(true);
}

void UIDiceBoard::onImgDice(Ref* sender) {
    const std::optional<std::size_t> die = m_dice.findDie(sender);
    if (!die || !canTouchRoll())
        return;
    // A reference into the record: the flipped hold is what the next `onBtnRollDice` reads and
    // sends.
    bool& held = getTurn().roll.held[*die];
    held = !held;
    m_dice.showHold(*die, held);
    playSound(kClickSound);
}

void UIDiceBoard::onImgSelResult(Ref* sender) {
    const Box box = m_myColumn.findBox(sender);
    if (!canTouchRoll() || !getTurn().card.isOpen(box))
        return;
    // The box that was picked before gets its preview back, as it is still a candidate for this
    // roll.
    updateSelectedScore(box, true);
    playSound(kClickSound);
}

void UIDiceBoard::onBtnPlay(Ref*) {
    if (isTurnOpen() && m_picker.hasSelection())
        requestPlay(m_picker.getSelected());
}

void UIDiceBoard::updateDiceResult(bool animate) {
    const TurnView turn = getTurn();
    if (animate || !m_keepsSelection) {
        // The server may have filled the picked box meanwhile.
        updateSelectedScore(Box::None, turn.card.isOpen(m_picker.getSelected()));
    }
    // Follows the deselection above, because Play is set from `m_picker.hasSelection()`.
    updateButtons();

    if (!animate) {
        m_dice.show(turn.roll);
        return updateScorePreview(false);
    }
    playSound("audio/roll_dice.mp3");
    // `isFiveKind` is captured by value when the roll starts, so the celebration goes by these
    // dice, while `celebrateFiveKind` reads the card on landing. The previews wait for this
    // callback too, which keeps them from giving the result away during the bounce.
    m_dice.animateRoll(turn.roll, [this, isFiveKind = turn.roll.isFiveKind()] {
        if (isFiveKind)
            celebrateFiveKind();
        afterDiceAnim();
    });
}

void UIDiceBoard::updateButtons() {
    const int rollCount = getTurn().roll.rollCount;
    // With three free rolls and two that can be bought the limit is 5: Roll is offered after 0 to
    // 4 rolls and refused after the fifth.
    const int rollLimit = ConfigMan::getInstance().getGlobalConfig().freeRollMaxCount + getBonusRollLimit();
    if (isTurnOpen() && rollCount < rollLimit)
        m_controls.offerRoll(rollCount);
    else
        m_controls.refuseRoll();
    m_controls.setPlayEnabled(m_picker.hasSelection());
}

// An open box and one that holds exactly `kFiveKindScore` lead to different dialogs; with any
// other value in it no dialog appears.
void UIDiceBoard::celebrateFiveKind() {
    const ScoreCard& card = getTurn().card;
    if (card.isOpen(Box::FiveKind))
        showDialog(UISurprizeBonus50::create());
    else if (card[Box::FiveKind] == rules::kFiveKindScore)
        showDialog(UISurprizeBonus50Again::create());
}

void UIDiceBoard::updateScorePreview(bool clear) {
    if (clear)
        m_picker.clearPreviews(getTurn().card);
    else
        m_picker.showPreviews(getTurn());
}

void UIDiceBoard::updateSelectedScore(Box box, bool restorePreview) {
    // The old selection goes first, so at most one box is picked. An invalid box such as
    // `Box::None` then leaves nothing selected, and Play turns off.
    m_picker.deselect(restorePreview);
    if (isValidBox(box))
        m_picker.select(box, getTurn().calculateScore(box));
    m_controls.setPlayEnabled(m_picker.hasSelection());
}

void UIDiceBoard::closeTurn() {
    stopIndicator();
    updateScorePreview(true);
    updateSelectedScore(Box::None, false);
    // `updateSelectedScore` only touches Play, so this call is what turns Roll off.
    m_controls.disable();
}

void UIDiceBoard::returnToHub() {
    switchTo(createPanelByID(PanelId::Hub), Transition::MoveInFromLeft);
}
