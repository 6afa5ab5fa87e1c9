/*
 * Shows two players and their stakes, slides their panels in and moves the stakes into the pot.
 * The labels are all derived in `showPaid` from `m_stake` and the amount each side has paid, so
 * the two panels and the pot add up to twice the stake. Call `bind` before anything else and
 * `showStake` before `fillPot`, which counts up to the stored stake. The animations run on nodes
 * of the layout and report their end through callbacks.
 */
#include "Classes/view/board/StakeTable.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/view/base/UIBase.h"
#include "Classes/view/board/FlyingCoins.h"

using namespace engine;

namespace {

constexpr float kMyWingX = -120;
constexpr float kOppWingX = 720;
constexpr Vec2 kViaOffset{0, -40};
constexpr float kCountSeconds = 1;
constexpr float kPauseSeconds = 1.5f;

} // namespace

ui::Widget& StakeTable::getPanel(Side side) const {
    return m_root->get(side == Side::Mine ? "ImageView_Back/ImageView_Me" : "ImageView_Back/ImageView_Opp");
}

void StakeTable::showPlayers(const Opponent& opponent) const {
    const auto showPlayer = [this](Side side, const std::string& name, const std::string& portrait) {
        const ui::Widget& panel = getPanel(side);
        panel.get<ui::Text>("Label_Name").setString(name);
        PortraitHelper::getInstance().loadPortrait(&panel.get<ui::ImageView>("ImageView_Portrait"), portrait);
    };
    const Player& me = LogicMan::getInstance().getPlayer();
    showPlayer(Side::Mine, me.name, me.portrait);
    showPlayer(Side::Opponent, opponent.name, opponent.portrait);
}

void StakeTable::showStake(int stake) {
    m_stake = stake;
    showPaid(0);
}

void StakeTable::showPaid(int64_t paid) const {
    // With a stake of 500 and 200 paid, each panel shows 300 and the pot 400. The 64-bit amount
    // keeps the doubling from overflowing an int for large stakes.
    for (const Side side : {Side::Mine, Side::Opponent})
        getPanel(side).get<ui::Text>("ImageView_Bet/Label_Count").setString(std::to_string(m_stake - paid));
    getPot().get<ui::Text>("Label_Count").setString(std::to_string(2 * paid));
}

void StakeTable::slideIn(float myX, float oppX, std::function<void()> onArrived) const {
    const auto slide = [](Node& panel, float from, float to, std::function<void()> done) {
        panel.setPositionX(from);
        panel.runAction(
            sequence(easeBackOut(moveTo(kMoveSeconds, {to, panel.getPosition().y})), call(std::move(done))));
    };
    slide(getPanel(Side::Mine), kMyWingX, myX, {});
    // Both slides take `kMoveSeconds`, so it is enough for one of them to carry `onArrived`.
    slide(getPanel(Side::Opponent), kOppWingX, oppX, std::move(onArrived));
}

void StakeTable::fillPot(const Node& via, std::function<void()> onDone) const {
    if (m_stake > 0) {
        for (const Side side : {Side::Mine, Side::Opponent}) {
            tossCoins(*m_root, getPanel(side).get("ImageView_Bet/ImageView_Gold").getWorldPosition(),
                      via.getWorldPosition() + kViaOffset, getPot().get("ImageView_Bet").getWorldPosition());
        }
        UIBase::playSound("audio/gold_fly.mp3");
    }
    // Without a stake there are no coins and the count takes no time, but the pause and `onDone`
    // still follow. The product is computed in double because a float cannot hold every integer
    // above 16,777,216; at progress 1 it gives the exact stake. The tween captures `this`, so the
    // table must outlive the action.
    auto count = tween(m_stake > 0 ? kCountSeconds : 0,
                       [this](float progress) { showPaid(static_cast<int64_t>(double{progress} * m_stake)); });
    m_root->runAction(sequence(std::move(count), delay(kPauseSeconds), call(std::move(onDone))));
}
