/*
 * Introduces the game and leads into the tutorial board or out of it. GO starts GuideLogic and
 * switches to UIGuideMatch, while Skip leaves through a message box. The demonstration is a chain
 * started by onBtnRoll(): the dice fly out, onFiveDiceOK() lines them up, onBonusDialogShow()
 * opens the celebration, and update() waits for the focus to return before it shows the closing
 * tip.
 */
#include "Classes/view/tutorial/UINewbieWizard.h"

#include "Classes/logic/services/Track.h"
#include "Classes/logic/tutorial/GuideLogic.h"
#include "Classes/view/board/UISurprizeBonus50.h"
#include "Classes/view/tutorial/UIGuideMatch.h"
#include "framework/core/util/Random.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr auto kRollButtonPath = "ImageView_Back/ImageView_Bottom/Button_Roll";
constexpr float kSkipY = 60;

// The panel's least height, however short its texts are.
constexpr float kLowestTips = 154;
constexpr float kRoomPerText = 50;
constexpr float kTextMargin = 40;
constexpr float kTextGap = 20;
constexpr float kTipsFadeTime = 0.4f;

// The throw. Its heights count from the middle of the window.
constexpr Vec2 kHand{820, 0};
constexpr std::array<Vec2, kDiceCount> kLandings{{{269, 130}, {179, 235}, {213, -112}, {460, 20}, {405, -183}}};
constexpr float kMoveTime = 0.5f;
constexpr float kThrowEasing = 2;
constexpr uint32_t kFullTurn = 360;
constexpr float kRestTime = 1;

constexpr Vec2 kRowStart{65, 134};
constexpr float kRowSpacing = 130;
constexpr float kRowStagger = 0.1f;

} // namespace

void UINewbieWizard::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back", {"ImageView_Bottom/Label_Text", "Button_Skip",
                                                "ImageView_Tips/Button_GO", "ImageView_Bottom/Button_Roll"});
}

bool UINewbieWizard::doInit() {
    // Bound before setTipText() and the click handlers below, which reach their widgets through
    // m_tips.
    bindWidget(m_tips, "ImageView_Back/ImageView_Tips");
    // The dice count from 0 here but from 1 in the layout, so m_dice[0] is ImageView_Dice1.
    for (std::size_t die = 0; die < m_dice.size(); ++die)
        bindWidget(m_dice[die], fmt::format("ImageView_Back/ImageView_Dice{}", die + 1));
    setTipText(localize("newbieguide.begintext1"), localize("newbieguide.begintext2"),
               localize("newbieguide.begintext3"));

    ui::Widget& skip = get("ImageView_Back/Button_Skip");
    skip.setPositionY(kSkipY);
    get(kRollButtonPath).setVisible(false);
    onClick(m_tips->get("Button_GO"), &UINewbieWizard::onBtnGO);
    onClick(skip, &UINewbieWizard::onBtnSkip);
    onClick(kRollButtonPath, &UINewbieWizard::onBtnRoll);
    return true;
}

void UINewbieWizard::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    Track::newbieGuide(Track::GuideStep::Started);
}

void UINewbieWizard::setTipText(const std::string& text1, const std::optional<std::string>& text2,
                                const std::optional<std::string>& text3, float size1, float size2, float size3) {
    auto& first = m_tips->get<ui::Text>("Label_Text1");
    auto& second = m_tips->get<ui::Text>("Label_Text2");
    auto& third = m_tips->get<ui::Text>("Label_Text3");
    float height = 0;
    // Each text that takes up height adds it plus 50; one of height 0 adds nothing. Texts of 30
    // and 60 make 80 + 110 = 190, while a single one of 40 makes 90 and is raised to 154.
    for (const float textHeight :
         {tip::setText(first, text1, size1), tip::setText(second, text2, size2), tip::setText(third, text3, size3)}) {
        if (textHeight > 0)
            height += textHeight + kRoomPerText;
    }
    tip::arrange(*m_tips, std::max(height, kLowestTips), {&first, &second, &third}, kTextMargin, kTextGap);
}

// The guide starts before the board is created, since the board's constructor asks GuideLogic for
// its match.
void UINewbieWizard::onBtnGO() {
    GuideLogic::getInstance().startGuide();
    switchTo(UIGuideMatch::create(), Transition::FadeThroughWhite);
}

void UINewbieWizard::onBtnSkip() {
    showMsgBox(localize("newbieguide.exit"), MsgBoxType::Ok, &UINewbieWizard::onMsgBoxExitWizard);
    Track::newbieGuide(Track::GuideStep::SkippedDuring);
}

void UINewbieWizard::onBtnRoll(ui::Widget* sender) {
    // Disabled at once, so that a second tap cannot start another throw over this one.
    sender->setEnabled(false);
    m_tips->setVisible(false);
    get("ImageView_Back/ImageView_Arrow").setVisible(false);
    get("ImageView_Back/ImageView_Bottom/Label_Text").setVisible(false);

    // Shifts heights only. In a window 1000 high the hand is at (820, 500) and the first die lands
    // at (269, 630).
    const Vec2 middle{0, getWinSize().height / 2};
    for (std::size_t die = 0; die < m_dice.size(); ++die) {
        // Two full turns and a random rest, so the dice come to lie at different angles.
        // rotateTo() turns through the whole difference, which makes the 720 degrees visible.
        const auto angle = static_cast<float>(2 * kFullTurn + qel::Random::i32RandomUniform(kFullTurn));
        m_dice[die]->setPosition(middle + kHand);
        m_dice[die]->setVisible(true);
        m_dice[die]->runAction(
            spawn(easeOut(moveTo(kMoveTime, middle + kLandings.at(die)), kThrowEasing), rotateTo(kMoveTime, angle)));
    }
    // Runs on the screen itself, beside the dice: 0.5 s of flight and 1 s of rest, then the row.
    runAction(sequence(delay(kMoveTime + kRestTime), call([this] { onFiveDiceOK(); })));
    playSound("audio/roll_dice.mp3");
}

void UINewbieWizard::onFiveDiceOK() {
    // Row places are used as they are, without the middle of the window: x is 65, 195, 325 and so
    // on. Each die sets off 0.1 s after the one before and turns upright on its way.
    Vec2 place = kRowStart;
    float wait = 0;
    for (ui::Widget* die : m_dice) {
        auto steps = actionList(delay(wait), spawn(moveTo(kMoveTime, place), rotateTo(kMoveTime, 0)));
        // The last die starts last and all take equally long, so its end is the end of the whole
        // row. With five dice that is 0.4 + 0.5 = 0.9 s.
        if (die == m_dice.back())
            steps.push_back(call([this] { onBonusDialogShow(); }));
        die->runAction(sequence(std::move(steps)));
        place.x += kRowSpacing;
        wait += kRowStagger;
    }
}

void UINewbieWizard::onBonusDialogShow() {
    showDialog(UISurprizeBonus50::create());
    scheduleUpdate();
}

void UINewbieWizard::update(float) {
    if (!haveFocus())
        return;
    unscheduleUpdate();
    setTipText(localize("newbieguide.endtext"));
    m_tips->get("Button_GO").setVisible(true);
    m_tips->setVisible(true);
    // fadeIn() starts from the opacity that the node has, so without this a panel already opaque
    // would appear at once.
    m_tips->setOpacity(0);
    m_tips->runAction(fadeIn(kTipsFadeTime));
}
