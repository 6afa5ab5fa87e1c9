/*
 * Turns the number of rolls already made into the look of the Roll button, and switches Play
 * independently of it. `bind` comes first, since the other methods work on the widgets it finds,
 * and it leaves both buttons off until a caller enables them.
 */
#include "Classes/view/board/RollControls.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/text/Localize.h"

using namespace engine;

void RollControls::bind(ui::Widget& rollBar, ui::Widget::ClickListener onRoll, ui::Widget::ClickListener onPlay) {
    m_roll = &rollBar.get<ui::Button>("Button_Roll");
    m_play = &rollBar.get<ui::Button>("Button_Play");
    m_caption = &m_roll->get<ui::Text>("Label_Text");
    m_icon = &m_roll->get<ui::ImageView>("ImageView_Diamond");
    m_count = &m_roll->get<ui::Text>("Label_Count");
    m_lock = &m_roll->get("ImageView_Lock");
    m_roll->setClickListener(std::move(onRoll));
    m_play->setClickListener(std::move(onPlay));
    disable();
}

void RollControls::offerRoll(int rollCount) {
    // If three rolls are free, a count of 1 shows "Free Roll" with 2 left, while a count of 3
    // leaves 0 and shows the diamond price instead.
    const int freeRollsLeft = ConfigMan::getInstance().getGlobalConfig().freeRollMaxCount - rollCount;
    const bool isFree = freeRollsLeft > 0;
    m_caption->setString(localize(isFree ? "Free Roll" : "Bonus Roll"));
    m_icon->loadTexture(isFree ? "Cubehall/GameMatch/dice_icon.png" : "Cubehall/Main/diamond.png");
    m_count->setString(std::to_string(isFree ? freeRollsLeft : GameUtil::getBonusRollDiamond(rollCount)));
    m_lock->setVisible(false);
    setRollEnabled(true);
}

void RollControls::refuseRoll() {
    // Caption and count are blanked here, so only `offerRoll` brings them back;
    // `setRollEnabled(true)` alone would show an empty button with its lock.
    m_caption->setString(" ");
    m_count->setString(" ");
    m_lock->setVisible(true);
    setRollEnabled(false);
}

void RollControls::setRollEnabled(bool enabled) {
    m_roll->setEnabled(enabled);
    m_icon->setVisible(enabled);
}

void RollControls::disable() {
    setRollEnabled(false);
    setPlayEnabled(false);
}
