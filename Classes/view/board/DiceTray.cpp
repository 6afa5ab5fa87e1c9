/*
 * Binds the widgets of the dice once, then redraws them from whatever `DiceResult` a caller passes
 * in; no roll is kept here. `animateRoll` first draws the final state through `show` and then
 * bounces the loose dice in, while `flyOff` leaves the faces moved and faded until `show` resets
 * place and opacity. `m_isRolling` ties the two halves together: while it is set, `showHold`
 * leaves the scale to the running bounce. `bind` has to come before any drawing, which
 * dereferences the stored widgets.
 */
#include "Classes/view/board/DiceTray.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Vec2 kFaceOffset{2, -1};
constexpr float kHeldScale = 0.8f;
constexpr float kRollStagger = 0.075f;
constexpr float kFlightStagger = 0.1f;
constexpr float kFlightTime = 0.4f;

// Ends at scale 1 after 0.4 + 0.3 + 0.2 = 0.9 seconds, the size of a die that is not held.
ActionPtr bounceIn() {
    return sequence(scaleTo(0.4f, 1.3f), scaleTo(0.3f, 0.8f), scaleTo(0.2f, 1));
}

} // namespace

void DiceTray::Die::placeFace(bool held) const {
    back->loadTexture(held ? "Cubehall/GameMatch/dice_sel.png" : "Cubehall/GameMatch/dice_back.png");
    face->setPosition(back->getContentSize().center() + kFaceOffset);
}

void DiceTray::bind(ui::Widget& rollBar, const ui::Widget::ClickListener& onTap) {
    m_rollBar = &rollBar;
    for (std::size_t index = 0; index < kDiceCount; ++index) {
        Die& die = m_dice[index];
        die.back = &rollBar.get<ui::ImageView>(fmt::format("ImageView_DiceBack{}", index + 1));
        die.face = &die.back->get<ui::ImageView>("ImageView_Dice");
        die.back->setClickListener(onTap);
    }
}

std::optional<std::size_t> DiceTray::findDie(const Ref* back) const {
    for (std::size_t index = 0; index < kDiceCount; ++index) {
        if (m_dice[index].back == back)
            return index;
    }
    return {};
}

void DiceTray::show(const DiceResult& roll) {
    for (std::size_t index = 0; index < kDiceCount; ++index) {
        showHold(index, roll.held[index]);
        ui::ImageView& face = *m_dice[index].face;
        const int pips = roll.dice[index];
        // A value outside 1 to `kFaceCount` hides the face, and no picture is looked up for it.
        face.setVisible(pips >= 1 && pips <= kFaceCount);
        face.setOpacity(kOpaque);
        if (face.isVisible())
            face.loadTexture(fmt::format("Cubehall/GameMatch/{}.png", pips));
    }
}

void DiceTray::showHold(std::size_t die, bool held) {
    m_dice.at(die).placeFace(held);
    if (!m_isRolling)
        m_dice.at(die).face->setScale(held ? kHeldScale : 1);
}

void DiceTray::animateRoll(const DiceResult& roll, std::function<void()> onLanded) {
    // Cleared before `show`, so that `showHold` sets every scale again even when this roll cuts
    // off an earlier one.
    m_isRolling = false;
    show(roll);

    std::vector<Node*> thrown;
    for (std::size_t index = 0; index < kDiceCount; ++index) {
        m_dice[index].face->stopAllActions();
        if (!roll.held[index])
            thrown.push_back(m_dice[index].face);
    }
    // Besides sparing the wait, this keeps `thrown.back()` below from being called on an empty
    // vector.
    if (thrown.empty())
        return onLanded();

    m_isRolling = true;
    const std::function<void()> land = [this, onLanded = std::move(onLanded)] {
        m_isRolling = false;
        onLanded();
    };
    float wait = 0;
    for (Node* face : thrown) {
        face->setScale(0);
        // All bounces last equally long, so the face that starts last also lands last and alone
        // carries `land`. With five dice thrown it waits 4 * 0.075 = 0.3 seconds and lands after
        // 1.2.
        face->runAction(sequence(delay(wait), bounceIn(), call(face == thrown.back() ? land : nullptr)));
        wait += kRollStagger;
    }
}

void DiceTray::flyOff(float x, std::function<void()> onGone) {
    const float top = Director::getInstance().getWinSize().height - m_rollBar->getContentSize().height;
    float wait = 0;
    for (const Die& die : m_dice) {
        die.placeFace(false);
        // The face moves in the coordinates of its back, so the back's own x is taken off.
        const Vec2 target{x - die.back->getPosition().x, top};
        die.face->runAction(sequence(delay(wait), spawn(moveTo(kFlightTime, target), fadeOut(kFlightTime)),
                                     call(&die == &m_dice.back() ? onGone : nullptr)));
        wait += kFlightStagger;
    }
}
