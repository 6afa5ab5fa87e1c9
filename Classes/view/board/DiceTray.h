#pragma once

#include "Classes/logic/model/DiceResult.h"
#include "engine/ui/ImageView.h"

/// The five dice of a board, each on a back that lights up while the die is held.
class DiceTray {
public:
    /// `rollBar` holds the backs; a tap reports the one that was touched.
    void bind(engine::ui::Widget& rollBar, const engine::ui::Widget::ClickListener& onTap);

    /// Which die lies on that back, from 0.
    [[nodiscard]] std::optional<std::size_t> findDie(const engine::Ref* back) const;
    [[nodiscard]] engine::ui::ImageView* getBack(std::size_t die) const { return m_dice.at(die).back; }

    /// Puts the dice in their places. Before the first roll of a turn the backs are empty.
    void show(const DiceResult& roll);
    void showHold(std::size_t die, bool held);
    /// Bounces in the dice that are not held, one after the other. When all are held, `onLanded` runs at once.
    void animateRoll(const DiceResult& roll, std::function<void()> onLanded);
    [[nodiscard]] bool isRolling() const { return m_isRolling; }
    /// Sends the dice up to the top of the window at `x`, fading as they go; `show` brings them back.
    void flyOff(float x, std::function<void()> onGone = {});

private:
    struct Die {
        engine::ui::ImageView* back = nullptr;
        engine::ui::ImageView* face = nullptr;

        void placeFace(bool held) const;
    };

    engine::ui::Widget* m_rollBar = nullptr;
    std::array<Die, kDiceCount> m_dice;
    bool m_isRolling = false;
};
