/*
 * Keeps the points previewed in each open box, so that dropping a pick can bring them back without
 * the turn at hand.
 */
#include "Classes/view/board/BoxPicker.h"

void BoxPicker::showPreviews(const TurnView& turn) {
    if (!turn.hasRolled())
        return clearPreviews(turn.card);
    for (const Box box : kAllBoxes) {
        if (turn.card.isOpen(box))
            setPreview(box, turn.calculateScore(box));
    }
    // setPreview has just overwritten the picked box, so its score for the current dice is put
    // back.
    if (turn.card.isOpen(m_selected))
        select(m_selected, turn.calculateScore(m_selected));
}

void BoxPicker::clearPreviews(const ScoreCard& card) {
    for (const Box box : kAllBoxes) {
        if (card.isOpen(box))
            setPreview(box, 0);
    }
}

void BoxPicker::select(Box box, int score) {
    // An earlier pick is not unlit here; deselect does that and has to come first.
    m_selected = box;
    m_column.showSelected(box, true);
    m_column.showScore(box, score);
}

void BoxPicker::deselect(bool restorePreview) {
    if (!hasSelection())
        return;
    m_column.showSelected(m_selected, false);
    if (restorePreview)
        m_column.showPreview(m_selected, m_previews[indexOf(m_selected)]);
    m_selected = Box::None;
}

void BoxPicker::setPreview(Box box, int points) {
    m_previews[indexOf(box)] = points;
    m_column.showPreview(box, points);
}
