#pragma once

#include "framework/core/streams/JsonStream.h"
#include "framework/core/streams/StrictJson.h"

#include <string>
#include <string_view>

namespace qel {

/// The text form in which all our JSON travels and is stored: keys in order, three spaces deep, UTF-8 unescaped.
[[nodiscard]] std::string toStyledJson(const Json::Value& value);

/// Parses JSON text, which may hold comments; false when it is not JSON or is nested too deeply.
[[nodiscard]] bool parseJson(std::string_view text, Json::Value& root);
/// As `parseJson`, but text that is nested too deeply throws.
[[nodiscard]] bool parseJsonUnguarded(std::string_view text, Json::Value& root);

/// The styled text of a record.
[[nodiscard]] std::string encodeJson(const JsonStreamObj& record);
/// Reads a record from text. False when the text is not JSON, which leaves the record untouched, or when a member has
/// the wrong type, which leaves it partly filled.
[[nodiscard]] bool decodeJson(std::string_view text, JsonStreamObj& record);

} // namespace qel
