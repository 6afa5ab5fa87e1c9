#pragma once

#include <cstddef>
#include <limits>
#include <string_view>

namespace Json {
class Value;
}

namespace qel {

/// How much a strict JSON text may hold, counted before any of it is built.
struct JsonLimits {
    /// Values of every kind, arrays and objects included; names are not values.
    std::size_t values = std::numeric_limits<std::size_t>::max();
    /// Arrays and objects inside one another; a bare scalar has depth 0.
    std::size_t depth = 1000;
};

/// Parses text that holds one JSON value and nothing else, as RFC 8259 writes it: no comments anywhere, no comma before
/// a closing bracket, UTF-8 throughout, no name twice in an object, nothing after the value. False otherwise, or when
/// the text holds more than the limits allow, in which case nothing has been built. A number written without an
/// exponent whose fraction is zero is read as the integer that it is, so that `2.0` is an integer and `1e0` is not.
[[nodiscard]] bool parseStrictJson(std::string_view text, Json::Value& root, const JsonLimits& limits = {});

} // namespace qel
