#pragma once

#include "Classes/logic/rules/ScoreCard.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

/// One player's thirteen boxes on a board.
class ScoreColumn {
public:
    /// Where a column's boxes are and how they look. The defaults are those of the left column of a two-player card.
    struct Style {
        /// The paths of a section's boxes below the scroll view, up to their number and from it on.
        std::string_view upperPath = "ImageView_UpperCenter/ImageView_Upper";
        std::string_view lowerPath = "ImageView_LowerCenter/ImageView_Lower";
        std::string_view suffix = "Me";
        const char* boxPicture = "Cubehall/GameMatch/dice_blank1.png";
        const char* selectedPicture = "Cubehall/GameMatch/dice_blank3.png";
        const char* badgePicture = "Cubehall/GameMatch/Bonus.png";
        float badgeDrop = 40; ///< How far below a box's centre its badge hangs.
        engine::Color previewColor{31, 92, 160};
    };

    static const Style kMe;
    static const Style kOther;

    explicit ScoreColumn(const Style& style) : m_style(style) {}

    void bind(engine::ui::Widget& scrollView);
    void setTapListener(const engine::ui::Widget::ClickListener& onTap);

    /// `Box::None` for anything but one of this column's pictures.
    [[nodiscard]] Box findBox(const engine::Ref* picture) const;
    [[nodiscard]] engine::ui::ImageView* getPicture(Box box) const { return m_cells.at(indexOf(box)).picture; }
    [[nodiscard]] engine::ui::Text* getLabel(Box box) const { return m_cells.at(indexOf(box)).label; }

    void showCard(const ScoreCard& card);
    /// Shows a value as a card holds it: an extra 50 becomes a badge, and `ScoreCard::kEmpty` a blank.
    void showScore(Box box, int value);
    /// Shows what an open box would score, or a blank when that is nothing.
    void showPreview(Box box, int points);
    void showSelected(Box box, bool selected);

private:
    struct Cell {
        engine::ui::ImageView* picture = nullptr;
        engine::ui::Text* label = nullptr;
    };

    void showText(Box box, std::string text, engine::Color color);
    void showBonus50(Box box, bool show);

    Style m_style;
    std::array<Cell, kBoxCount> m_cells;
    /// That of the layout's labels, whose shadow suits only white.
    engine::TextStyle m_scoreStyle;
};
