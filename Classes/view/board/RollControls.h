#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

/// A board's Roll button, which tells what the next roll costs, and its Play button.
class RollControls {
public:
    void bind(engine::ui::Widget& rollBar, engine::ui::Widget::ClickListener onRoll,
              engine::ui::Widget::ClickListener onPlay);

    [[nodiscard]] engine::ui::Button* getRollButton() const { return m_roll; }
    [[nodiscard]] engine::ui::Button* getPlayButton() const { return m_play; }

    /// Turns Roll on, with the free rolls that are left after that many, or else the price of one more.
    void offerRoll(int rollCount);
    /// Turns Roll off and takes its caption away.
    void refuseRoll();
    /// Leaves the caption as it is.
    void setRollEnabled(bool enabled);
    void setPlayEnabled(bool enabled) { m_play->setEnabled(enabled); }
    /// Turns both buttons off.
    void disable();

private:
    engine::ui::Button* m_roll = nullptr;
    engine::ui::Button* m_play = nullptr;
    engine::ui::Text* m_caption = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_count = nullptr;
    engine::ui::Widget* m_lock = nullptr;
};
