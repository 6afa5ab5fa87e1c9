#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/layout/format/LayoutError.h"
#include "engine/ui/Length.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine::layout {

/// One key=value of a layout line. Reading the value as what it is not reports the line.
struct Attribute {
    Location location;
    std::string key;
    std::string value;

    [[nodiscard]] bool asFlag() const;
    [[nodiscard]] float asNumber() const;
    [[nodiscard]] int asInt() const;
    [[nodiscard]] uint8_t asOpacity() const;
    [[nodiscard]] ui::Length asLength() const;
    [[nodiscard]] Vec2 asPoint() const;
    /// #RRGGBB or #RRGGBBAA.
    [[nodiscard]] Color asColor() const;

    template <typename T>
    [[nodiscard]] T asChoice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string names;
        for (const auto& [name, choice] : choices) {
            if (name == value)
                return choice;
            names += fmt::format(" {}", name);
        }
        reject("one of" + names);
    }

    /// That many values between commas. A shorter list is repeated: 20,10 read as four is 20,10,20,10.
    [[nodiscard]] std::vector<Attribute> split(size_t count) const;

    [[noreturn]] void reject(std::string_view expected) const;
};

} // namespace engine::layout
