/*
 * Converts the text of an attribute to typed values, and throws through reject() when it does not
 * fit. The numeric readers build on one another, from asOpacity() through asInt() and asNumber()
 * to asLength(), so they share one evaluator and its errors.
 */
#include "engine/layout/format/Attribute.h"

#include "engine/layout/format/Expression.h"
#include "engine/layout/format/Outline.h"

#include <charconv>
#include <utility>

namespace engine::layout {

bool Attribute::asFlag() const {
    return asChoice<bool>({{"yes", true}, {"no", false}});
}

float Attribute::asNumber() const {
    const ui::Length length = asLength();
    if (length.share != 0)
        reject("a number without %");
    return length.points;
}

int Attribute::asInt() const {
    // Up to this size a float holds whole numbers exactly and they fit an int, so the cast below
    // loses nothing.
    constexpr float kLargest = 1e6f;
    const float number = asNumber();
    if (number != std::floor(number) || std::abs(number) > kLargest)
        reject("a whole number");
    return static_cast<int>(number);
}

uint8_t Attribute::asOpacity() const {
    // Checked before the cast, which would turn 256 into 0.
    if (!std::in_range<uint8_t>(asInt()))
        reject("0 to 255");
    return static_cast<uint8_t>(asInt());
}

ui::Length Attribute::asLength() const {
    return evaluate(value, {}, location);
}

Vec2 Attribute::asPoint() const {
    const auto parts = split(2);
    return {parts[0].asNumber(), parts[1].asNumber()};
}

Color Attribute::asColor() const {
    constexpr size_t kOpaqueLength = std::string_view("#RRGGBB").size();
    constexpr int kHexadecimal = 16;
    // A colour without alpha becomes opaque: #FF8000 is read as #FF8000FF, whose upper 24 bits are
    // the colour and whose last byte is the alpha.
    const std::string digits = value.size() == kOpaqueLength ? value + "FF" : value;
    const char* const end = digits.data() + digits.size();
    uint32_t rgba = 0;
    // from_chars stops at the first character that is no hexadecimal digit, so #12G45678 fails by
    // not reaching the end.
    if (digits.size() != kOpaqueLength + 2 || digits[0] != '#' ||
        std::from_chars(digits.data() + 1, end, rgba, kHexadecimal).ptr != end)
        reject("a colour");
    return Color::rgb(rgba >> 8).withAlpha(static_cast<uint8_t>(rgba));
}

std::vector<Attribute> Attribute::split(size_t count) const {
    const auto pieces = splitOutside(value, ',', location);
    if (pieces.empty() || count % pieces.size() != 0)
        reject(fmt::format("{} values", count));
    std::vector<Attribute> parts;
    // The parts keep the key and location, so an error in one names the original line.
    for (size_t i = 0; i < count; ++i)
        parts.push_back({location, key, pieces[i % pieces.size()]});
    return parts;
}

void Attribute::reject(std::string_view expected) const {
    throw LayoutError(location, "'{}' takes {}, not '{}'", key, expected, value);
}

} // namespace engine::layout
