#pragma once

#include "Classes/logic/rules/ScoreCard.h"
#include "engine/ui/Text.h"

/// The sums under one column of a two-player card, with the extra 50s as badges beside them.
class ColumnTotals {
public:
    struct Style {
        std::string_view suffix; ///< Ends the names of the labels.
        const char* badgePicture;
        float badgeOffset; ///< To the right of a label's centre.
    };

    static constexpr Style kMe{"Me", "Cubehall/GameMatch/Bonus_1.png", 75};
    static constexpr Style kOther{"Other", "Cubehall/GameMatch/Bonus2_1.png", -75};

    explicit ColumnTotals(const Style& style) : m_style(style) {}

    void bind(engine::ui::Widget& scrollView);

    /// For a full redraw, whose lower total leaves the extra 50s to its badge.
    void show(const ScoreCard& card);
    /// After a move the lower total includes them.
    void showAfterMove(const ScoreCard& card);

private:
    void showBonus50ForTotal(engine::ui::Text& label, int amount) const;

    Style m_style;
    engine::ui::Text* m_subtotal = nullptr;
    engine::ui::Text* m_bonus = nullptr;
    engine::ui::Text* m_upperTotal = nullptr;
    engine::ui::Text* m_upperTotalRepeated = nullptr;
    engine::ui::Text* m_lowerTotal = nullptr;
};
