#pragma once

#include "engine/layout/format/LayoutError.h"
#include "engine/ui/Length.h"

#include <map>
#include <string_view>

namespace engine::layout {

/// The constants, parameters and loop variables that a line can use, as the words that they stand for.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Works out arithmetic over numbers, percentages and variables.
[[nodiscard]] ui::Length evaluate(std::string_view expression, const Variables& variables, const Location& where);

/// Replaces each {variable} and {expression} in a word.
[[nodiscard]] std::string substitute(std::string_view word, const Variables& variables, const Location& where);

} // namespace engine::layout
