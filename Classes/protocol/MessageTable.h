#pragma once

#include <cstddef>

/// Whether no two lines of a table of messages, each with its message's `type`, name the same type. Of two lines for
/// one type only one would ever take the message, so a table checks this where it is built:
/// `static_assert(namesEachTypeOnce(kTable));`.
template <typename Table>
constexpr bool namesEachTypeOnce(const Table& table) {
    for (std::size_t line = 0; line < table.size(); ++line) {
        for (std::size_t later = line + 1; later < table.size(); ++later) {
            if (table[line].type == table[later].type)
                return false;
        }
    }
    return true;
}
