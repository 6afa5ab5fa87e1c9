#pragma once

#include <string>
#include <string_view>

namespace qel {

/// Base64 with the standard alphabet and padding, and without line breaks.
class Base64 {
public:
    [[nodiscard]] static std::string encode(std::string_view data);
    static void encode(std::string_view data, std::string& out) { out = encode(data); }

    /// Skips foreign characters, stops at the first "=" and drops an incomplete group that is not padded. False, with
    /// `out` unchanged, only when the padding follows a single character.
    [[nodiscard]] static bool decode(std::string_view text, std::string& out);
};

} // namespace qel
