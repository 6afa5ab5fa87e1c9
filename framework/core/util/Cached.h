#pragma once

#include "engine/base/Renewable.h"

#include <type_traits>

namespace qel {

/// What a lambda returned when it was first asked, on whichever thread, until the services are renewed.
/// Every lambda has a type of its own, and so a value of its own.
template <typename Lambda>
requires std::is_empty_v<Lambda>
[[nodiscard]] const auto& cached(Lambda compute) {
    static engine::Renewable<decltype(compute())> value(compute);
    return *value;
}

} // namespace qel
