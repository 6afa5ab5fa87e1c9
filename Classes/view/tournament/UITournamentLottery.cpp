/*
 * Plays a matching game on twelve cups: each tap turns up the next reward of the draw, and the
 * deal ends when a type and count appear a second time or the rewards run out. m_isReady gates the
 * taps: awaitCard opens it, onBtnCard shuts it, and the end of a flip leads to onFlipOver, which
 * waits for another card or claims the prize. Playing again buys a new draw, whose event replaces
 * m_draw, shuffles the cups and returns to awaitCard. The draw has to be set before the enter
 * transition ends, since the first awaitCard counts its cards.
 */
#include "Classes/view/tournament/UITournamentLottery.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/Track.h"
#include "Classes/view/base/ShopOffer.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/widgets/effects/StarEdge.h"

#include <fmt/format.h>

namespace {

constexpr std::size_t kCupsPerRow = 4;
constexpr float kPauseBeforeShuffle = 1;
constexpr float kShuffleDistance = 640;
constexpr float kShowerScale = 2;

int drawPrice() {
    return ConfigMan::getInstance().getGlobalConfig().luckCardPrice;
}

} // namespace

UITournamentLottery::UITournamentLottery() : UIScreen("Cubehall/TournamentLottery.csb") {
    _current_layer = this;
}

UITournamentLottery::~UITournamentLottery() {
    qel::StarEdge::getInstance().clearNode();
    // A newer lottery may have registered itself in the meantime, and its entry has to stay.
    if (_current_layer == this)
        _current_layer = nullptr;
}

void UITournamentLottery::onLocalize() {
    addWidgetsToLocalizeList("ImageView_Back",
                             {"ImageView_Title/Label_Text", "ImageView_PrizePanel/Label_Desc", "Button_PlayAgain"});
}

bool UITournamentLottery::doInit() {
    for (std::size_t index = 0; index < kCupCount; ++index) {
        // The widgets count from 1, so index 0 binds ImageView_Cup1 and index 11 binds
        // ImageView_Cup12.
        m_cups[index].bind(get<ui::ImageView>(fmt::format("ImageView_Back/ImageView_Cup{}", index + 1)),
                           [this, index](ui::Widget*) { onBtnCard(m_cups[index]); });
    }
    bindWidget(m_playAgain, "ImageView_Back/Button_PlayAgain");
    bindWidget(m_close, "ImageView_Back/ImageView_Title/Button_Close");
    m_playAgain->setEnabled(false);
    m_close->setVisible(false);
    setText("ImageView_Back/Label_Desc", localize("luckcard.againdesc", drawPrice()));
    onClick(*m_playAgain, &UITournamentLottery::onBtnPlayAgain);
    onClick(*m_close, &UITournamentLottery::onBtnClose);
    return true;
}

void UITournamentLottery::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    playActionByID(*this, Preset::DropIn);
    awaitCard();
    listen(kEventTypeLuckCardLottery, &UITournamentLottery::onEventLotteryResult);
}

void UITournamentLottery::awaitCard() {
    // With 9 rewards the deal goes on while 0 to 8 cards lie turned and is lost at 9. A draw
    // longer than 12 stops at the number of cups, and an empty one ends at once.
    m_isReady = m_turned.size() < std::min(m_draw.getCardCount(), kCupCount);
    if (!m_isReady) {
        endDeal();
        m_playAgain->setEnabled(true);
    }
}

void UITournamentLottery::onBtnCard(LuckCardCup& cup) {
    if (!m_isReady || cup.isTurned())
        return;
    m_isReady = false;
    // Each card without a match adds one entry to m_turned, so its size is the index of the next
    // reward: the fourth tap reads index 3.
    const LuckCardReward reward{m_draw.getRewardType(m_turned.size()), m_draw.getRewardCount(m_turned.size())};
    cup.flipCard(reward, [this, &cup, reward] { onFlipOver(cup, reward); });
    playSound("audio/flip_card.mp3");
}

void UITournamentLottery::onFlipOver(LuckCardCup& cup, LuckCardReward reward) {
    // emplace leaves an existing entry alone, so on a match `twin` still points at the first card
    // of the pair. Both type and count must agree: 50 gold does not match 100 gold.
    const auto [twin, isFirstOfItsKind] = m_turned.emplace(std::pair(reward.type, reward.count), &cup);
    if (isFirstOfItsKind)
        return awaitCard();
    twin->second->showWin();
    cup.showWin();
    claim(reward);
}

void UITournamentLottery::claim(LuckCardReward reward) {
    MsgMan::getInstance().receiveLuckCardLottery(m_draw.serialId);
    endDeal();

    // A free run starts with the server's answer, and its board replaces the screen beneath.
    const bool isFreeRun = reward.type == LuckCardPrize::FreeRun;
    if (isFreeRun)
        startIndicator(localize("Loading..."));
    m_playAgain->setEnabled(!isFreeRun);

    if (ConfigMan::getInstance().isLuckCardPrecious(reward.type, reward.count)) {
        showerPrize(reward.type);
        playSound("audio/card_bigprize.mp3");
    } else if (!isFreeRun) {
        playSound("audio/card_prize.mp3");
    }
    Track::luckCardResult(reward.type, reward.count);
}

void UITournamentLottery::showerPrize(LuckCardPrize type) {
    const auto shower = engine::ParticleSystem::create("Cubehall/particles/lottery_big.plist");
    if (!shower)
        return;
    shower->setTexture(LuckCardCup::pictureOf(type == LuckCardPrize::Gold ? type : LuckCardPrize::Diamonds));
    shower->setPosition(getWinSize().center());
    shower->setScale(kShowerScale);
    addChild(shower);
}

// Ends won and lost deals alike. m_draw is a copy, so its serial number still serves to buy and
// find the next draw after the player's record is gone.
void UITournamentLottery::endDeal() {
    LogicMan::getInstance().getPlayer().removeLuckCardByID(m_draw.serialId);
    m_close->setVisible(true);
}

void UITournamentLottery::onBtnPlayAgain() {
    if (LogicMan::getInstance().getPlayer().diamond < drawPrice())
        return offerDiamonds(*this);
    MsgMan::getInstance().buyLuckCardLottery(m_draw.serialId);
    startIndicator(localize("Loading..."));
}

void UITournamentLottery::onEventLotteryResult() {
    stopIndicator();
    // The search starts from the old serial number, so it has to come before setLotteryData
    // overwrites m_draw.
    const LuckCardDraw* next = LogicMan::getInstance().getPlayer().getNextLuckCard(m_draw.serialId);
    if (!next)
        return;
    setLotteryData(*next);
    qel::StarEdge::getInstance().clearNode();
    runAction(engine::sequence(engine::delay(kPauseBeforeShuffle), engine::call([this] { updateData(); })));
    m_playAgain->setEnabled(false);
    m_close->setVisible(false);
}

void UITournamentLottery::updateData() {
    for (std::size_t index = 0; index < kCupCount; ++index) {
        // Indexes 4 to 7 form the middle row, as 5 / 4 is 1; they move against the other two rows.
        const bool isMiddleRow = index / kCupsPerRow == 1;
        m_cups[index].shuffle(isMiddleRow ? -kShuffleDistance : kShuffleDistance, [this, index] {
            // One callback out of twelve starts the deal, or awaitCard would run once per cup.
            if (index + 1 == kCupCount)
                onUpdateDataOver();
        });
    }
    // awaitCard and onBtnCard count these entries, so leftovers would make the new deal start
    // partway through its rewards.
    m_turned.clear();
}

void UITournamentLottery::close() {
    m_playAgain->setTouchEnabled(false);
    m_close->setTouchEnabled(false);
    playActionByID(*this, Preset::FlyOut);
}

void showLuckCards(UIBase& host, const LuckCardDraw& draw) {
    if (const auto dialog = UITournamentLottery::create()) {
        dialog->setLotteryData(draw);
        host.showDialog(dialog);
    }
}
