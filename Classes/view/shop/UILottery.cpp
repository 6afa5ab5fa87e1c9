/*
 * Runs a prize wheel from the tap on the spin button to the counting up of the prize. The tap only
 * sends a request; the wheel starts when the result event names a sector or when a refusal comes
 * back. From then on update advances the motion each frame and passes its angle to the wheel and
 * the lights. Once the wheel rests, onStop starts the award animation and, after a delay, the
 * counter whose ticks are written to the hub. The latest sector is kept in m_sector, which all the
 * award steps read.
 */
#include "Classes/view/shop/UILottery.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/Events.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/view/board/FlyingCoins.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/core/util/Random.h"

#include <fmt/format.h>

namespace {

constexpr int kSectorCount = 12;
// Counted from zero, so this is the last of the twelve sectors.
constexpr int kRefusalSector = 11;

constexpr float kDegreesPerClick = 15;
constexpr float kShortestClickInterval = 0.05f;

constexpr float kShowerScale = 2;
constexpr int kBehindWheel = -1;
constexpr Vec2 kArcStart{520, 500};
constexpr Vec2 kArcEnd{420, 730};

constexpr std::string_view kCountUpTimer = "startNumberTick";
constexpr float kCountUpDelay = 1.6f;
constexpr int kCountUpMillis = 1000;

/// Null for a kind of prize that this version does not know.
const char* pictureOf(LotteryPrize prize) {
    switch (prize) {
    case LotteryPrize::Nothing: return "Cubehall/Lottery/Thanks.png";
    case LotteryPrize::Gold: return "Cubehall/Main/gold.png";
    case LotteryPrize::Diamonds: return "Cubehall/Main/diamond.png";
    }
    return nullptr;
}

} // namespace

void UILottery::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back",
                             {"ImageView_TitleBack/ImageView_Title", "ImageView_TitleBack/ImageView_Title/Label_Text",
                              "ImageView_Pointer/Button_Spin"});
}

bool UILottery::doInit() {
    bindWidget(m_wheel, "ImageView_Back/ImageView_Circle");
    bindWidget(m_spinButton, "ImageView_Back/ImageView_Pointer/Button_Spin");
    m_lights.bind(get("ImageView_Back"));
    // Needs m_wheel, so it has to follow the binding above.
    updateLotteryItem();
    onClick("ImageView_Back/ImageView_TitleBack/Button_Close", &UILottery::onBtnClose);
    onClick(*m_spinButton, &UILottery::onBtnSpin);
    return true;
}

void UILottery::updateLotteryItem() {
    // Sectors count from zero but their widgets from one: sector 0 fills ImageView_Type1 and
    // Label_Count1. The first missing sector ends the loop, and the widgets after it keep what the
    // layout gave them.
    for (int index = 0; index < kSectorCount; ++index) {
        const LotteryConfigItem* sector = ConfigMan::getInstance().getLottery(index);
        if (!sector)
            return;
        const auto prize = static_cast<LotteryPrize>(sector->type);
        // An unknown kind of prize keeps the layout's picture but still gets its count.
        if (const char* picture = pictureOf(prize))
            m_wheel->get<ui::ImageView>(fmt::format("ImageView_Type{}", index + 1)).loadTexture(picture);
        m_wheel->get<ui::Text>(fmt::format("Label_Count{}", index + 1))
            .setString(prize == LotteryPrize::Nothing ? "Thanks" : std::to_string(sector->count));
    }
}

void UILottery::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    popUp(Preset::DropIn);
    scheduleUpdate();
    // Shows the motion's initial angle at once, since update leaves the wheel alone until a spin.
    m_wheel->setRotation(m_motion.getAngle());
    listen(kEventTypeLotteryResult, &UILottery::onEventAwardResult);
    listen(kEventTypeProtocolError, &UILottery::onEventHandleError);
    listen(*m_counter, qel::kEventTypeTickDigitProgress, &UILottery::onEventTickDigit);
    listen(*m_counter, qel::kEventTypeTickDigitEnd, &UILottery::onEventTickDigit);
}

void UILottery::onExit() {
    // The dialog can be closed before the figure has been counted up.
    showOnHub(getBalance());
    UIBase::onExit();
}

void UILottery::onBtnClose(Ref*) {
    // The spinning test comes first, so a tap during a spin does not set the flag. The exchange
    // lets only the first accepted tap start the fly-out.
    if (!isSpinning() && !std::exchange(m_isClosing, true))
        playActionByID(*this, Preset::FlyOut);
}

void UILottery::onBtnSpin() {
    if (m_isClosing)
        return;
    MsgMan::getInstance().lotteryRoll();
    startIndicator(localize("Loading..."));
}

void UILottery::onEventAwardResult() {
    stopIndicator();
    onStart(LogicMan::getInstance().getLotteryId());
}

void UILottery::onEventHandleError(const ErrorEvent& error) {
    if (error.name != "LOTTERY_TIME_ERROR")
        return;
    stopIndicator();
    // The refused player sees the wheel turn to a sector that wins nothing here, whatever it holds.
    if (!isSpinning())
        onStart(kRefusalSector, /*isWon=*/false);
}

void UILottery::onStart(int sector, bool isWon) {
    const LotteryConfigItem* config = ConfigMan::getInstance().getLottery(sector);
    if (!config)
        return;
    // A copy, which the animation, the counter and onExit go on using after the wheel has stopped.
    m_sector = *config;
    m_isWon = isWon;
    m_soundTimer = 0;
    // A count-up still pending from the previous win would now read the new sector's prize.
    unschedule(kCountUpTimer);
    m_lights.reset(m_motion.getAngle());
    m_motion.start(WheelMotion::angleWithin(m_sector.angleStart, m_sector.angleEnd, qel::Random::dRandomUniform4()));
    // Stays off until enableSpin finds the wheel at rest and the waiting time over.
    m_spinButton->setEnabled(false);
}

void UILottery::update(float seconds) {
    if (!isSpinning())
        return enableSpin();
    m_motion.advance(seconds);
    m_wheel->setRotation(m_motion.getAngle());
    // Catches the very frame in which advance brought the wheel to rest. The next frame takes the
    // idle branch above, so onStop runs once for each spin.
    if (!isSpinning())
        return onStop();
    m_lights.follow(m_motion.getAngle());
    playClicks(seconds);
}

void UILottery::playClicks(float seconds) {
    m_soundTimer += seconds;
    // A click needs both 0.05 seconds and about 15 degrees of turning since the last one. At 100
    // degrees a second the angle decides, with a click every 0.15 seconds; above 300 the interval
    // decides, which keeps the sounds from piling up.
    if (m_soundTimer < kShortestClickInterval || m_soundTimer * m_motion.getSpeed() < kDegreesPerClick)
        return;
    playSound("audio/lottery_rotate.mp3");
    m_soundTimer = 0;
}

void UILottery::enableSpin() {
    // Runs on every idle frame; the touch test skips the call once the button takes taps again.
    if (LogicMan::getInstance().getLotteryLeftTime() <= 0 && !m_spinButton->isTouchEnabled())
        m_spinButton->setEnabled(true);
}

void UILottery::onStop() {
    // Has to come before blink, because it stops the lights' actions and hides them. After a
    // refusal or an empty sector the ring simply stays dark.
    m_lights.reset(m_motion.getAngle());
    if (!m_isWon || getPrize() == LotteryPrize::Nothing)
        return;
    m_lights.blink();
    startAwardAnim();
    scheduleOnce(kCountUpTimer, kCountUpDelay, [this] { startNumberTick(); });
}

void UILottery::startAwardAnim() {
    const UIBase* hub = getHub();
    if (!hub)
        return;
    // Whatever is not gold counts as diamonds here, so the picture is never null.
    const char* picture = pictureOf(getPrize() == LotteryPrize::Gold ? LotteryPrize::Gold : LotteryPrize::Diamonds);
    if (!m_sector.precious) {
        const ui::Widget& purse = hub->get("ImageView_Back/ImageView_HeadBack/ImageView_InfoBack/ImageView_Gold");
        flyPrize(getRootWidget(), picture, m_spinButton->getWorldPosition(), {kArcStart, kArcEnd},
                 purse.getWorldPosition());
        return playSound("audio/lottery_prize.mp3");
    }
    // If the effect cannot be created, the sound below still plays.
    if (const auto shower = engine::ParticleSystem::create("Cubehall/particles/lottery_big.plist")) {
        shower->setTexture(picture);
        shower->setPosition(getWinSize().center());
        shower->setScale(kShowerScale);
        addChild(shower, kBehindWheel);
    }
    playSound("audio/lottery_bigprize.mp3");
}

void UILottery::startNumberTick() {
    // The balance already includes the prize, so the count begins below it: with 1500 gold after
    // winning 500, it runs from 1000 to 1500 within a second.
    m_counter->stop(getBalance() - m_sector.count);
    m_counter->start(getBalance(), kCountUpMillis);
}

int UILottery::getBalance() const {
    const Player& player = LogicMan::getInstance().getPlayer();
    return getPrize() == LotteryPrize::Gold ? player.gold : player.diamond;
}

void UILottery::showOnHub(int64_t balance) {
    const UIBase* hub = getHub();
    // Any other kind of prize matches neither branch and leaves both labels alone.
    if (hub && getPrize() == LotteryPrize::Gold)
        hub->get<ui::Text>("ImageView_Back/ImageView_HeadBack/Label_Gold").setString(std::to_string(balance));
    else if (hub && getPrize() == LotteryPrize::Diamonds)
        hub->get<ui::Text>("ImageView_Back/ImageView_HeadBack/Label_Diamond").setString(std::to_string(balance));
}

UIBase* UILottery::getHub() const {
    UIBase* parent = getParentScreen();
    return parent && parent->getPanelID() == PanelId::Hub ? parent : nullptr;
}
