#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Widgets.h"

// The engine's names that every screen uses.
namespace ui = engine::ui;
using engine::Color;
using engine::Node;
using engine::Ref;
using engine::RefPtr;
using engine::Size;
using engine::Transition;
using engine::Vec2;
