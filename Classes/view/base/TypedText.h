#pragma once

#include "engine/ui/TextField.h"
#include "framework/core/util/CommonUtils.h"

/// What the player has typed into a field, without white space at either end.
[[nodiscard]] inline std::string getTrimmedText(const engine::ui::TextField& field) {
    std::string text = field.getText();
    qel::CommonUtils::trim(text);
    return text;
}
