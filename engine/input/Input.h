#pragma once

#include "engine/base/Geometry.h"

#include <string_view>

namespace engine {

/// The finger on the screen, in design points of the window.
struct Touch {
    Vec2 location{};
    Vec2 previousLocation{};
    Vec2 startLocation{};

    [[nodiscard]] Vec2 delta() const { return location - previousLocation; }
};

/// A turn of the mouse wheel over a point of the window.
struct Wheel {
    Vec2 location{};
    /// Positive when turned away from the user, towards the top of a list.
    float notches = 0;
};

enum class Key { Back = 6, Backspace, Delete, Enter, Tab, Left, Right, Home, End };

/// What takes typed text while it has the focus.
class TextInputTarget {
public:
    virtual void onTextInput(std::string_view utf8) = 0;
    /// Any key that was pressed, but Back.
    virtual void onEditingKey(Key key) = 0;
    virtual void onFocusLost() {}

protected:
    /// Gives the focus up, without being told.
    ~TextInputTarget();
};

} // namespace engine
