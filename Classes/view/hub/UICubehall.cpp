#include "Classes/view/hub/UICubehall.h"

#include "Classes/logic/model/Game.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/view/account/UIPlayerStatus.h"
#include "Classes/view/base/PanelFactory.h"
#include "Classes/view/base/Pulse.h"
#include "Classes/view/hub/UIHelp.h"
#include "Classes/view/hub/UISettings.h"
#include "Classes/view/shop/UILottery.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "framework/platform/ads/AdLogicMan.h"
#include "framework/widgets/effects/AnimationMan.h"
#include "framework/widgets/effects/StarEdge.h"

using namespace engine;

namespace {

constexpr int kAfterMatchAdLocation = 1;
constexpr float kNewbieGuideDelay = 2;

/// A mark of something new pulses for as long as it shows.
void showMark(Node& mark, bool shown) {
    mark.setVisible(shown);
    if (shown)
        startPulse(mark);
    else
        stopPulse(mark);
}

void beckon(Node& button) {
    constexpr float kPauseSeconds = 3;
    constexpr int kPulses = 3;
    constexpr float kScale = 1.1f;
    constexpr float kHalfSeconds = 0.1f;
    auto pulse = sequence(scaleTo(kHalfSeconds, kScale), scaleTo(kHalfSeconds, 1));
    // It steps with the stars and marks, so that one frame shows them all.
    button.setActionStep(engine::kOrnamentStep);
    button.runAction(repeatForever(sequence(delay(kPauseSeconds), repeat(std::move(pulse), kPulses))));
}

/// The clock's animation is cached with a cycle of a second, while its face shows the first frame and stands still:
/// a hub where nothing happens costs nothing to show.
void showClock(ui::Widget& frame) {
    const auto animation = qel::AnimationMan::createAnimation("Cubehall/Main/clock/clock.plist");
    if (!animation)
        return;
    animation->setDelayPerFrame(1 / static_cast<float>(animation->getFrames().size()));
    const auto clock = makeRef<Sprite>();
    clock->setSpriteFrame(animation->getFrames().front());
    clock->setPosition(frame.getContentSize().center());
    frame.addChild(clock);
}

void setSparkling(Node& button, bool sparkling) {
    constexpr int kStars = 12;
    constexpr float kSpread = 12;
    constexpr float kStarsPerSecond = 3;
    constexpr float kStarSeconds = 2.1f;
    auto& edges = qel::StarEdge::getInstance();
    if (sparkling)
        edges.addNode(&button, "Cubehall/CardLottery/star.png", kStars, kSpread, kStarsPerSecond, kStarSeconds);
    else
        edges.removeNode(&button);
}

} // namespace

RefPtr<Scene> UICubehall::startScene() {
    auto scene = Scene::create();
    scene->addChild(create());
    return scene;
}

void UICubehall::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back/ListView_Main",
                             {"Template_TopButton/Button_StartNewGame", "Template_TopButton/Button_Friends",
                              "Template_TopButton/Button_Store", "Template_TopButton/Button_Tournaments",
                              "Template_TopButton/Button_RealMode", "Template_SettingHelp/Button_Settings",
                              "Template_SettingHelp/Button_Help"},
                             /*ignoreContentSize=*/true);
    addWidgetsToLocalizeList("ImageView_Back",
                             {"ImageView_HeadBack/Button_FreeCoin", "Template_MyTurn/ImageView_Back/Button_Play",
                              "Template_GameOver/ImageView_Back/Button_Rematch", "Panel_Empty/Label_Text"});
}

bool UICubehall::doInit() {
    const ui::Widget& header = get("ImageView_Back/ImageView_HeadBack");
    m_portrait = &header.get<ui::ImageView>("ImageView_Portrait");
    m_name = &header.get<ui::Text>("Label_Name");
    m_gold = &header.get<ui::Text>("Label_Gold");
    m_diamonds = &header.get<ui::Text>("Label_Diamond");
    m_lotteryButton = &header.get("Button_FreeCoin");
    m_lotteryBar = &m_lotteryButton->get<ui::LoadingBar>("LoadingBar_Time");
    m_lotteryTime = &m_lotteryBar->get<ui::Text>("Label_Text");

    auto& list = get<ui::ListView>("ImageView_Back/ListView_Main");
    list.setHeight(getWinSize().height - header.getContentSize().height);
    list.setGravity(ui::ListView::Gravity::CenterVertical);
    m_list.emplace(list, get("ImageView_Back"), std::bind_front(&UICubehall::onRowTapped, this));
    m_topButtons = &list.get("Template_TopButton");

    onClick(m_topButtons->get("Button_StartNewGame"), &UICubehall::onBtnStartGame);
    onClick(m_topButtons->get("Button_Store"), &UICubehall::onBtnShop);
    onClick(m_topButtons->get("Button_Tournaments"), &UICubehall::onBtnTournament);
    onClick(m_topButtons->get("Button_Friends"), &UICubehall::onBtnFriends);
    onClick(m_topButtons->get("Button_RealMode"), &UICubehall::onBtnStartLiveGame);
    onClick(*m_lotteryButton, &UICubehall::onBtnFreeCoin);
    onClick(list.get("Template_SettingHelp/Button_Settings"), &UICubehall::onBtnSettings);
    onClick(list.get("Template_SettingHelp/Button_Help"), &UICubehall::onBtnHelp);
    onClick(*m_portrait, &UICubehall::onImgPortrait);
    return true;
}

void UICubehall::onEnter() {
    UIBase::onEnter();
    s_newest = this;
    if (std::exchange(Game::getInstance().returnedFromMatch, false)) {
        qel::AdLogicMan::getInstance().onExitPlaying();
        qel::AdLogicMan::getInstance().showAd(kAfterMatchAdLocation, /*force=*/false, /*noDelay=*/false);
    }
    updateData();
    LogicMan::getInstance().startGetGamblingData();
    schedule("tick", 1, [this] { tick(); });
    if (LogicMan::getInstance().isFirstInstall())
        schedule(kNewbieGuideTimer, kNewbieGuideDelay, [this] { periodShowNewbieGuide(); });
    startButtonAnimations();

    listen(kEventTypeUserInfoChange, &UICubehall::onEventUpdateInfo);
    listen(kEventTypePlayingGameChange, &UICubehall::onEventUpdateList);
    listen(kEventTypeStartNewGame, &UICubehall::onEventStartGame);
    listen(kEventTypeRefuseRequest, &UICubehall::onEventRefuseRequest);
    listen(kEventTypeLotteryResult, &UICubehall::onEventLotteryResult);
    listen(kEventTypeTournamentMatchStart, &UICubehall::onEventTournamentStart);
    listen(kEventTypeTournamentExpire, &UICubehall::onEventTournamentExpire);
    listen(kEventTypeShowElseInfo, &UICubehall::onEventShowOppInfo);
}

void UICubehall::onExit() {
    if (s_newest == this) {
        s_newest = nullptr;
        qel::StarEdge::getInstance().clearNode();
        LogicMan::getInstance().stopGetGamblingData();
    } else {
        setSparkling(*m_lotteryButton, false);
    }
    UIBase::onExit();
}

void UICubehall::doDark(bool dark) {
    m_list->setDark(dark);
    UIBase::doDark(dark);
}

void UICubehall::startButtonAnimations() {
    if (Game::getInstance().player.tournament.myPlayedCount == 0)
        beckon(m_topButtons->get("Button_Tournaments"));
    if (ui::Widget* frame = m_topButtons->findByPath("Button_RealMode/Image_Human"))
        showClock(*frame);
}

void UICubehall::updateData() {
    const Player& me = Game::getInstance().player;
    m_name->setString(me.name);
    PortraitHelper::getInstance().loadPortrait(m_portrait, me.portrait);
    showMark(m_portrait->get("ImageView_GiftNew"), me.hasNewGift);
    updateFriendStatus();
    // The purse would give the prize away while the wheel is still turning.
    if (!isLotterySpinning()) {
        m_gold->setString(std::to_string(me.gold));
        m_diamonds->setString(std::to_string(me.diamond));
    }
    m_list->update(/*playSoundOnNew=*/false);
    updateLotteryTime();
}

void UICubehall::updateFriendStatus() {
    const Player& me = Game::getInstance().player;
    auto& mark = m_topButtons->get<ui::ImageView>("Button_Friends/ImageView_NewInvite");
    if (!mark.isVisible())
        mark.loadTexture(me.hasNewInvitation ? "Cubehall/Main/have_tip.png" : "Cubehall/Main/have_chat.png");
    showMark(mark, me.hasNewInvitation || me.chat.hasNewFriendMsg);
}

void UICubehall::updateLotteryTime() {
    const int cycle = LogicMan::getInstance().getLotteryCycle();
    const int secondsLeft = LogicMan::getInstance().getLotteryLeftTime();
    const int64_t percent = cycle == 0 ? 0 : int64_t{100} * secondsLeft / cycle;
    m_lotteryBar->setPercent(static_cast<float>(percent));
    m_lotteryTime->setString(GameUtil::getTimeLeft(secondsLeft));
    m_lotteryButton->setBright(secondsLeft < 1);
    setSparkling(*m_lotteryButton, secondsLeft < 1);
}

bool UICubehall::isLotterySpinning() const {
    return findDialog<UILottery>() != nullptr;
}

void UICubehall::onBtnStartGame(Ref*) {
    switchTo(createPanelByID(PanelId::StartGame), Transition::MoveInFromBottom);
}

void UICubehall::onBtnShop(Ref*) {
    LogicMan::getInstance().chooseAndOpenShop(*this, ShopTab::Diamonds, Transition::FadeThroughBlack);
}

void UICubehall::onBtnTournament(Ref*) {
    switchTo(createPanelByID(PanelId::Tournaments), Transition::MoveInFromRight);
}

void UICubehall::onBtnFriends(Ref*) {
    switchTo(createPanelByID(PanelId::FriendList), Transition::MoveInFromRight, History::Push);
}

void UICubehall::onBtnStartLiveGame(Ref*) {
    switchTo(createPanelByID(PanelId::LiveGameStart), Transition::MoveInFromBottom);
}

void UICubehall::onBtnFreeCoin(Ref*) {
    if (LogicMan::getInstance().getLotteryLeftTime() <= 0)
        showDialog(UILottery::create(), /*onlyIfFocused=*/true);
}

void UICubehall::onBtnSettings(Ref*) {
    showDialog(UISettings::create(), /*onlyIfFocused=*/true);
}

void UICubehall::onBtnHelp(Ref*) {
    showDialog(UIHelp::create());
}

void UICubehall::onImgPortrait(Ref*) {
    LogicMan::getInstance().requestProfile(Game::getInstance().player.id);
    switchTo(createPanelByID(PanelId::PlayerStatus), Transition::MoveInFromTop, History::Push);
}

void UICubehall::onEventUpdateInfo() {
    stopIndicator();
    updateData();
}

void UICubehall::onEventUpdateList() {
    m_list->update(/*playSoundOnNew=*/true);
}

void UICubehall::onEventShowOppInfo() {
    stopIndicator();
    switchTo(UIPlayerStatus::create(Whose::Other), Transition::MoveInFromTop, History::Push);
}
