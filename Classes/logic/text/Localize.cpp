/*
 * Fills the conversions of a text without calling printf. formatText() walks the text from the
 * front, reads a conversion at each '%' and asks convert() to render the next argument. When the
 * two do not fit, the '%' is copied like any other character and the argument waits for a later
 * conversion.
 */
#include "Classes/logic/text/Localize.h"

#include "framework/core/config/Localization.h"

#include <fmt/format.h>

#include <optional>

namespace {

/// A conversion such as "%s", "%02d" or "%lld".
struct Conversion {
    // Starts at 1 to count the '%' itself.
    std::size_t length = 1;
    bool zeroPadded = false;
    int width = 0;
    char kind = 0;
};

/// Reads the conversion whose '%' begins the text.
Conversion readConversion(std::string_view text) {
    constexpr int kMaxWidthDigits = 2;
    Conversion conversion;
    const auto next = [&] { return conversion.length < text.size() ? text[conversion.length] : '\0'; };
    conversion.zeroPadded = next() == '0';
    if (conversion.zeroPadded)
        ++conversion.length;
    // Two digits bound the padding a text can demand. In "%123d" the width is 12 and '3' becomes
    // the kind, so the conversion is left as written.
    for (int digits = 0; digits < kMaxWidthDigits && next() >= '0' && next() <= '9'; ++digits, ++conversion.length)
        conversion.width = conversion.width * 10 + (next() - '0');
    // Length modifiers are skipped, since integers arrive as int64_t anyway.
    while (next() == 'l')
        ++conversion.length;
    conversion.kind = next();
    // At the end of the text this counts one too many, but the kind is then '\0', convert()
    // refuses it and the length goes unused.
    ++conversion.length;
    return conversion;
}

std::optional<std::string> convert(const Conversion& conversion, const TextArgument& argument) {
    if (const auto* text = std::get_if<std::string_view>(&argument))
        return conversion.kind == 's' ? std::optional(fmt::format("{:>{}}", *text, conversion.width)) : std::nullopt;
    if (conversion.kind != 'd' && conversion.kind != 'i' && conversion.kind != 'u')
        return std::nullopt;
    // With the argument 5, "%02d" gives "05" and "%2d" gives a space and 5.
    return fmt::format(fmt::runtime(conversion.zeroPadded ? "{:0{}}" : "{:{}}"), std::get<int64_t>(argument),
                       conversion.width);
}

} // namespace

std::string formatText(std::string_view format, std::initializer_list<TextArgument> arguments) {
    std::string result;
    const TextArgument* argument = arguments.begin();
    while (!format.empty()) {
        if (format.starts_with("%%")) {
            // Drops one '%' and lets the code below copy the other, so "%d%%" with 5 gives "5%".
            format.remove_prefix(1);
        } else if (format.front() == '%' && argument != arguments.end()) {
            const Conversion conversion = readConversion(format);
            if (const auto text = convert(conversion, *argument)) {
                result += *text;
                format.remove_prefix(conversion.length);
                ++argument;
                continue;
            }
        }
        result += format.front();
        format.remove_prefix(1);
    }
    return result;
}

std::string localize(const std::string& key) {
    return qel::Localization::getInstance().getLocalizedString(key);
}
