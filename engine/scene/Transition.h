#pragma once

namespace engine {

class Node;
class Renderer;

/// How one scene gives way to the next. A scene that moves in covers the old one; one that slides in pushes it out.
enum class Transition {
    None,
    MoveInFromLeft,
    MoveInFromRight,
    MoveInFromBottom,
    MoveInFromTop,
    FlipLeftOver,
    FlipRightOver,
    SlideInFromLeft,
    SlideInFromRight,
    SlideInFromBottom,
    SlideInFromTop,
    FadeThroughBlack,
    FadeThroughWhite,
};

/// Draws two scenes as they stand at `progress`, from 0 to 1. Neither is changed.
void drawTransition(Renderer& renderer, Transition transition, float progress, Node& outgoing, Node& incoming);

} // namespace engine
