#pragma once

#include "Classes/logic/rules/Codes.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

/// What a luck card shows. Two equal ones are a pair.
struct LuckCardReward {
    LuckCardPrize type{};
    int count = 0;
};

/// One place of the luck-card table, with the card that lies in it.
class LuckCardCup {
public:
    /// The picture of a kind of reward.
    [[nodiscard]] static const char* pictureOf(LuckCardPrize type);

    void bind(engine::ui::ImageView& cup, engine::ui::Widget::ClickListener onTapCard);

    [[nodiscard]] bool isTurned() const { return m_isTurned; }
    /// Turns the card over to show that reward.
    void flipCard(LuckCardReward reward, std::function<void()> onFlipOver);
    /// Lights the cup and its card up as one half of a pair.
    void showWin();
    /// Slides sideways by that much, and comes back with the card face down.
    void shuffle(float distance, std::function<void()> onBack);

private:
    void showCardContent(LuckCardReward reward);
    void hideCardContent();

    engine::ui::ImageView* m_cup = nullptr;
    engine::ui::ImageView* m_card = nullptr;
    engine::ui::ImageView* m_reward = nullptr;
    engine::ui::Text* m_count = nullptr;
    bool m_isTurned = false;
};
