/*
 * Measures the tip texts, sizes their labels and stacks them in a box; setText has to run first,
 * since arrange reads the label heights it sets.
 */
#include "Classes/view/tutorial/TipText.h"

#include "framework/core/util/ClientUtils.h"

#include <algorithm>

namespace tip {

Size calcTipTextSize(const std::string& text, const std::string& fontName, float fontSize) {
    constexpr float kWrapWidth = 400;
    constexpr Size kSmallest{180, 57};
    constexpr float kPadding = 10;
    const Size size = qel::ClientUtils::calcContentSize(text, fontName, fontSize, kWrapWidth);
    // The minimum applies before the padding: a text of 100 by 30 gets 190 by 67.
    return {std::max(size.width, kSmallest.width) + kPadding, std::max(size.height, kSmallest.height) + kPadding};
}

float setText(ui::Text& label, const std::optional<std::string>& text, float fontSize) {
    if (fontSize > 0)
        label.setFontSize(fontSize);
    // Measured with the label's own style, so the new font size must already be set.
    const Size area = text ? calcTipTextSize(*text, label.getStyle().fontName, label.getStyle().fontSize) : Size{};
    label.setContentSize(area);
    label.setString(text.value_or(" "));
    return area.height;
}

void arrange(ui::Widget& box, float height, std::initializer_list<ui::Text*> labels, float margin, float gap) {
    box.setContentSize({kBoxWidth, height});
    float top = height - margin;
    for (ui::Text* label : labels) {
        const float labelHeight = label->getContentSize().height;
        label->setPosition({kBoxWidth / 2, top - labelHeight / 2});
        // In a box 194 high with margin and gap 30, a label of 67 is centred at 130.5 and the next
        // starts at 67. An empty label still uses up a gap.
        top -= labelHeight + gap;
    }
}

} // namespace tip
