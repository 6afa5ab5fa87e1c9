/*
 * Animates one card of the luck-card table: a flip that reveals a reward, a win display, and a
 * slide that lays the card face down again. bind() has to come first, since the animations work
 * through the widgets it looks up. Their callbacks hold this object, so it must stay in place
 * while they run.
 */
#include "Classes/view/tournament/LuckCardCup.h"

#include "engine/actions/Actions.h"
#include "framework/widgets/effects/StarEdge.h"

using namespace engine;

namespace {

constexpr float kHalfFlipSeconds = 0.2f;
constexpr float kSlideSeconds = 0.4f;

constexpr int kStarCount = 40;
constexpr float kStarSpread = 20;
constexpr float kStarsPerSecond = 40;
constexpr float kStarLifetime = 1;

} // namespace

const char* LuckCardCup::pictureOf(LuckCardPrize type) {
    switch (type) {
    case LuckCardPrize::Gold: return "Cubehall/CardLottery/gold.png";
    case LuckCardPrize::FreeRun: return "Cubehall/CardLottery/dice.png";
    default: return "Cubehall/CardLottery/diamond.png";
    }
}

void LuckCardCup::bind(ui::ImageView& cup, ui::Widget::ClickListener onTapCard) {
    m_cup = &cup;
    m_card = &cup.get<ui::ImageView>("ImageView_Card");
    m_reward = &m_card->get<ui::ImageView>("ImageView_Diamond");
    m_count = &m_card->get<ui::Text>("Label_Count");
    m_card->setClickListener(std::move(onTapCard));
}

void LuckCardCup::flipCard(LuckCardReward reward, std::function<void()> onFlipOver) {
    // Set before the animation, so isTurned() is already true while the card is still turning.
    m_isTurned = true;
    // At zero width the change of picture cannot be seen. The front then widens, and onFlipOver
    // runs after 0.4 s in all.
    m_card->runAction(sequence(scaleTo(kHalfFlipSeconds, 0, 1), call([this, reward] { showCardContent(reward); }),
                               scaleTo(kHalfFlipSeconds, 1), call(std::move(onFlipOver))));
}

void LuckCardCup::showCardContent(LuckCardReward reward) {
    m_card->loadTexture("Cubehall/CardLottery/card_front.png");
    m_reward->loadTexture(pictureOf(reward.type));
    m_count->setString(std::to_string(reward.count));
    for (Node* content : std::initializer_list<Node*>{m_reward, m_count}) {
        content->setVisible(true);
        content->setScale(0, 1);
        content->runAction(scaleTo(kHalfFlipSeconds, 1));
    }
}

void LuckCardCup::showWin() {
    m_cup->loadTexture("Cubehall/CardLottery/card_cover.png");
    m_card->loadTexture("Cubehall/CardLottery/award_card.png");
    qel::StarEdge::getInstance().addNode(m_card, "Cubehall/CardLottery/star.png", kStarCount, kStarSpread,
                                         kStarsPerSecond, kStarLifetime);
}

void LuckCardCup::shuffle(float distance, std::function<void()> onBack) {
    m_isTurned = false;
    // The way back ends where the cup stands now, so it should be at rest when this is called. The
    // card changes its face at the far end, after 0.4 s, and onBack follows at 0.8 s.
    const Vec2 home = m_cup->getPosition();
    m_cup->runAction(sequence(moveTo(kSlideSeconds, home + Vec2{distance, 0}), call([this] { hideCardContent(); }),
                              moveTo(kSlideSeconds, home), call(std::move(onBack))));
}

void LuckCardCup::hideCardContent() {
    // Also takes back the cup picture set by showWin().
    m_cup->loadTexture("Cubehall/CardLottery/card_panel.png");
    m_card->loadTexture("Cubehall/CardLottery/card_back.png");
    m_reward->setVisible(false);
    m_count->setVisible(false);
}
