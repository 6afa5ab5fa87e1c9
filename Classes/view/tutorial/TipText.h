#pragma once

#include "Classes/view/base/EngineNames.h"

#include <initializer_list>
#include <optional>

// The texts in the tutorial's tip boxes.
namespace tip {

inline constexpr float kBoxWidth = 507;
inline constexpr float kTitleSize = 30;
inline constexpr float kBodySize = 25;

/// The room that a text gets in a tip box.
[[nodiscard]] Size calcTipTextSize(const std::string& text, const std::string& fontName, float fontSize);

/// Shows a text in a label and gives the height that it takes: none without a text. A size of 0 keeps the font's.
float setText(ui::Text& label, const std::optional<std::string>& text, float fontSize);

/// Gives the box that height and hangs the labels in it, `margin` below its top and `gap` apart.
void arrange(ui::Widget& box, float height, std::initializer_list<ui::Text*> labels, float margin, float gap);

} // namespace tip
