/*
 * Writes one column's subtotals, bonuses and totals into its labels, with a small badge for the
 * extra bonuses. bind must run before the rest, as it fills the label pointers they use; the
 * layout owns those labels.
 */
#include "Classes/view/board/ColumnTotals.h"

#include "engine/ui/ImageView.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr auto kTotalBadgeName = "ImageView_Bonus50";
constexpr float kBadgeFontSize = 20;

} // namespace

void ColumnTotals::bind(ui::Widget& scrollView) {
    const auto label = [&](std::string_view path) {
        // With a suffix of "2", the first path becomes "ImageView_UpperTail/Label_Subtotal2".
        return &scrollView.get<ui::Text>(fmt::format("{}{}", path, m_style.suffix));
    };
    m_subtotal = label("ImageView_UpperTail/Label_Subtotal");
    m_bonus = label("ImageView_UpperTail/Label_Bonus");
    m_upperTotal = label("ImageView_UpperTail/Label_UpperTotal");
    m_upperTotalRepeated = label("ImageView_LowerTail/Label_UpperTotal");
    m_lowerTotal = label("ImageView_LowerTail/Label_LowerTotal");
}

void ColumnTotals::show(const ScoreCard& card) {
    m_subtotal->setString(std::to_string(card.getUpperSubTotal()));
    m_bonus->setString(std::to_string(card.getUpperBonus()));
    m_upperTotal->setString(std::to_string(card.getUpperTotalScore()));
    m_upperTotalRepeated->setString(m_upperTotal->getString());
    m_lowerTotal->setString(std::to_string(card.getLowerSubTotal()));
    showBonus50ForTotal(*m_bonus, card.getUpperBonus50());
    showBonus50ForTotal(*m_lowerTotal, card.getLowerBonus50());
}

void ColumnTotals::showAfterMove(const ScoreCard& card) {
    show(card);
    // show has just put the lower subtotal here, so this line must follow it.
    m_lowerTotal->setString(std::to_string(card.getLowerTotalScore()));
}

void ColumnTotals::showBonus50ForTotal(ui::Text& label, int amount) const {
    // The old badge goes first, so repeated calls do not stack badges and an amount of 0 leaves
    // none. An amount of 50 reads "+50".
    if (Node* shown = label.getChildByName(kTotalBadgeName))
        shown->removeFromParent();
    if (amount == 0)
        return;

    const auto badge = ui::ImageView::create(m_style.badgePicture);
    badge->setName(kTotalBadgeName);
    // The badge is a child of the label, so this is in the label's own space: its centre, moved
    // sideways by the style's offset.
    badge->setPosition(label.getContentSize().center() + Vec2{m_style.badgeOffset, 0});
    label.addChild(badge);

    const auto text = ui::Text::create(fmt::format("+{}", amount), label.getStyle().fontName, kBadgeFontSize);
    text->setName("Label_Text");
    text->setPosition(badge->getContentSize().center());
    badge->addChild(text);
}
