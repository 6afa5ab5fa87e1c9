#pragma once

#include "Classes/view/board/ScoreColumn.h"
#include "Classes/view/board/TurnView.h"

/// Shows in a column's open boxes what the dice would score there, and which of them the player has picked.
class BoxPicker {
public:
    explicit BoxPicker(ScoreColumn& column) : m_column(column) {}

    /// `Box::None` while no box is picked.
    [[nodiscard]] Box getSelected() const { return m_selected; }
    [[nodiscard]] bool hasSelection() const { return m_selected != Box::None; }

    void showPreviews(const TurnView& turn);
    void clearPreviews(const ScoreCard& card);
    /// Lights the box up and shows the score in it.
    void select(Box box, int score);
    /// The box shows its preview again, or else keeps what it shows, as one that has been played does.
    void deselect(bool restorePreview);

private:
    void setPreview(Box box, int points);

    ScoreColumn& m_column;
    Box m_selected = Box::None;
    std::array<int, kBoxCount> m_previews{};
};
