/*
 * Maps the boxes of a card to the widgets of one column, and a tapped picture back to its box.
 * `bind` fills `m_cells` by box index and copies the style of the first label, so it has to run
 * before anything is shown. `showScore` and `showPreview` both set text, colour and badge
 * together, so one fully replaces what the other drew. The column stores no scores; callers pass
 * them in on each redraw.
 */
#include "Classes/view/board/ScoreColumn.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr auto kBadgeName = "ImageView_Bonus50";

} // namespace

constinit const ScoreColumn::Style ScoreColumn::kMe{};
constinit const ScoreColumn::Style ScoreColumn::kOther{.suffix = "Other",
                                                       .boxPicture = "Cubehall/GameMatch/dice_blank2.png",
                                                       .badgePicture = "Cubehall/GameMatch/Bonus2.png"};

void ScoreColumn::bind(ui::Widget& scrollView) {
    for (const Box box : kAllBoxes) {
        const bool isUpper = isUpperBox(box);
        // Widget numbers start again at 1 in each section: `Box::Ones` and `Box::ThreeKind` both
        // give 1. This relies on the boxes of a section having consecutive indexes.
        const std::size_t number = indexOf(box) - indexOf(isUpper ? Box::Ones : Box::ThreeKind) + 1;
        Cell& cell = m_cells[indexOf(box)];
        cell.picture = &scrollView.get<ui::ImageView>(
            fmt::format("{}{}{}", isUpper ? m_style.upperPath : m_style.lowerPath, number, m_style.suffix));
        cell.label = &cell.picture->get<ui::Text>("Label_Text");
    }
    m_scoreStyle = m_cells.front().label->getStyle();
}

void ScoreColumn::setTapListener(const ui::Widget::ClickListener& onTap) {
    for (const Cell& cell : m_cells)
        cell.picture->setClickListener(onTap);
}

Box ScoreColumn::findBox(const Ref* picture) const {
    for (const Box box : kAllBoxes) {
        if (getPicture(box) == picture)
            return box;
    }
    return Box::None;
}

void ScoreColumn::showCard(const ScoreCard& card) {
    for (const Box box : kAllBoxes)
        showScore(box, card[box]);
}

void ScoreColumn::showScore(Box box, int value) {
    // A temporary card carries the one value, so that `ScoreCard` decides what counts as open,
    // what the plain score is and whether there is an extra 50.
    ScoreCard card;
    card[box] = value;
    showText(box, card.isOpen(box) ? " " : std::to_string(card.getPlainScore(box)), kWhite);
    showBonus50(box, card.hasBonus50(box));
}

void ScoreColumn::showPreview(Box box, int points) {
    // Going through `showScore` also resets the colour and takes away a badge, which clearing the
    // text alone would not.
    if (points < 1)
        return showScore(box, ScoreCard::kEmpty);
    showText(box, std::to_string(points), m_style.previewColor);
    showBonus50(box, false);
}

void ScoreColumn::showSelected(Box box, bool selected) {
    getPicture(box)->loadTexture(selected ? m_style.selectedPicture : m_style.boxPicture);
}

void ScoreColumn::showText(Box box, std::string text, Color color) {
    // Works on a copy, so the layout's shadow is still there for the next white text.
    TextStyle style = m_scoreStyle;
    style.color = color;
    if (color != kWhite)
        style.shadowColor.a = 0;
    getLabel(box)->setStyle(std::move(style));
    getLabel(box)->setString(std::move(text));
}

void ScoreColumn::showBonus50(Box box, bool show) {
    ui::ImageView& picture = *getPicture(box);
    // The badge is found by its name rather than through a stored pointer. One is added only when
    // it is wanted and absent, so repeated redraws do not stack badges.
    Node* shown = picture.getChildByName(kBadgeName);
    if (shown && !show)
        shown->removeFromParent();
    if (shown || !show)
        return;
    const auto badge = ui::ImageView::create(m_style.badgePicture);
    badge->setName(kBadgeName);
    badge->setPosition(picture.getContentSize().center() - Vec2{0, m_style.badgeDrop});
    picture.addChild(badge);
}
