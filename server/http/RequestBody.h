#pragma once

#include "framework/core/net/WireCoding.h"

#include <json/value.h>

#include <optional>
#include <string_view>

namespace server {

/// The message that a posted body holds, or nothing when the body is not one that a client of ours sends: it does
/// not unpack, or unpacks to something other than one strict JSON value.
[[nodiscard]] std::optional<Json::Value> readMessage(const qel::WireCoding& wire, std::string_view body);

} // namespace server
