#pragma once

#include "engine/actions/Tween.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <vector>

/// The words that animations are written in:
///
///     toast->runAction(sequence(easeBackOut(scaleTo(0.3f, 1)), delay(2), fadeOut(0.4f), removeSelf()));
namespace engine {

[[nodiscard]] TweenPtr moveTo(float seconds, Vec2 position);
[[nodiscard]] TweenPtr moveBy(float seconds, Vec2 offset);
[[nodiscard]] TweenPtr scaleTo(float seconds, float scale);
[[nodiscard]] TweenPtr scaleTo(float seconds, float x, float y);
/// Turns through the whole difference, so 720 from 0 is two full turns.
[[nodiscard]] TweenPtr rotateTo(float seconds, float degrees);
[[nodiscard]] TweenPtr rotateBy(float seconds, float degrees);
[[nodiscard]] TweenPtr fadeTo(float seconds, uint8_t opacity);
[[nodiscard]] TweenPtr fadeIn(float seconds);
[[nodiscard]] TweenPtr fadeOut(float seconds);
[[nodiscard]] TweenPtr tintTo(float seconds, Color color);
[[nodiscard]] TweenPtr delay(float seconds);

/// The step of ornaments that move without end, such as twinkles and pulses: at their speed a pixel or so, while a
/// still screen then wakes twenty times a second rather than for every frame of the display. Each wake of a sleeping
/// process costs processor time of its own, more on a machine that is otherwise idle, as a phone on the hub mostly is.
inline constexpr float kOrnamentStep = 1.0f / 20;
/// Calls a function every frame with the progress from 0 to 1.
[[nodiscard]] TweenPtr tween(float seconds, Tween::Apply apply);

/// The progress to the power of `rate`, and of 1 / `rate`.
[[nodiscard]] TweenPtr easeIn(TweenPtr tween, float rate);
[[nodiscard]] TweenPtr easeOut(TweenPtr tween, float rate);
[[nodiscard]] TweenPtr easeSineInOut(TweenPtr tween);
[[nodiscard]] TweenPtr easeExponentialOut(TweenPtr tween);
/// Backs off before it starts, and overshoots before it ends.
[[nodiscard]] TweenPtr easeBackIn(TweenPtr tween);
[[nodiscard]] TweenPtr easeBackOut(TweenPtr tween);

/// An empty function does nothing.
[[nodiscard]] ActionPtr call(std::function<void()> function);
[[nodiscard]] ActionPtr show();
[[nodiscard]] ActionPtr hide();
/// The calls that follow it directly in a sequence still run.
[[nodiscard]] ActionPtr removeSelf();

[[nodiscard]] ActionPtr sequence(std::vector<ActionPtr> actions);
/// Runs actions side by side, until the last one is over.
[[nodiscard]] ActionPtr spawn(std::vector<ActionPtr> actions);
[[nodiscard]] ActionPtr repeat(ActionPtr action, int times);
[[nodiscard]] ActionPtr repeatForever(ActionPtr action);
/// Marks an action for `Node::stopActionsByTag`.
[[nodiscard]] ActionPtr tagged(int tag, ActionPtr action);

template <typename... Actions>
[[nodiscard]] std::vector<ActionPtr> actionList(std::unique_ptr<Actions>... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <typename... Actions>
[[nodiscard]] ActionPtr sequence(std::unique_ptr<Actions>... actions) {
    return sequence(actionList(std::move(actions)...));
}

template <typename... Actions>
[[nodiscard]] ActionPtr spawn(std::unique_ptr<Actions>... actions) {
    return spawn(actionList(std::move(actions)...));
}

} // namespace engine
