/*
 * Fills one player's place in a live match: name plate, timer ring, total and sums. Call bind
 * first, since the other methods use the widgets it stores.
 */
#include "Classes/view/live/LiveSeat.h"

#include "Classes/logic/services/PortraitHelper.h"
#include "engine/ui/ImageView.h"

using namespace engine;

void LiveSeat::bind(ui::Widget& namePlate, ui::Widget& card, SpinNum* totalCounter) {
    plate = &namePlate;
    counter = totalCounter;
    sums.bind(card);

    ui::Widget& holder = plate->get("ImageView_TimerBack");
    timer->loadCircleImage("Cubehall/RealTimeMatch/timer2.png");
    // The ring takes its size and centre from its holder.
    timer->setContentSize(holder.getContentSize());
    timer->setReverseProgress(true);
    timer->setPosition(holder.getContentSize().center());
    holder.addChild(timer);
}

void LiveSeat::showPlayer(const std::string& name, const std::string& portrait) const {
    plate->get<ui::Text>("Label_Name").setString(name);
    PortraitHelper::getInstance().loadPortrait(&plate->get<ui::ImageView>("ImageView_Portrait"), portrait);
}

void LiveSeat::showTotals(const ScoreCard& card) {
    // A running spin is left to finish; only a resting counter is set directly.
    if (!counter->isSpinning())
        counter->setCurNumber(card.getTotalScore());
    sums.show(card);
}
