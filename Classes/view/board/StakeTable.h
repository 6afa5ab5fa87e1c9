#pragma once

#include "Classes/logic/model/Duel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

/// The two players face to face before a match, and their stakes going into the pot.
class StakeTable {
public:
    static constexpr float kMoveSeconds = 0.4f;
    /// Where the players stand when they face each other.
    static constexpr float kMyX = 170;
    static constexpr float kOppX = 470;

    /// `root` is that of a layout built from stake.style.
    void bind(engine::ui::Widget& root) { m_root = &root; }

    [[nodiscard]] engine::ui::Widget& getPanel(Side side) const;
    [[nodiscard]] engine::ui::Widget& getPot() const { return m_root->get("ImageView_Back/ImageView_BetBack"); }

    void showPlayers(const Opponent& opponent) const;
    /// Both stakes in full, and an empty pot.
    void showStake(int stake);

    /// Brings the players in from the sides of the window.
    void slideIn(float myX, float oppX, std::function<void()> onArrived = {}) const;
    void faceOff(std::function<void()> onArrived) const { slideIn(kMyX, kOppX, std::move(onArrived)); }
    /// Tosses coins past `via` and counts the stakes into the pot. `onDone` runs after a pause to admire it.
    void fillPot(const engine::Node& via, std::function<void()> onDone) const;

private:
    /// The labels when each player has put in that much.
    void showPaid(int64_t paid) const;

    engine::ui::Widget* m_root = nullptr;
    int m_stake = 0;
};
