/*
 * Makes the tweens that move, scale, turn, fade and tint a node, and the curves that ease them.
 * Each maker gives Tween a start function, which reads the node when the tween begins rather than
 * when it is made, and answers a function that sets the node for a given progress. A tween in a
 * sequence therefore takes over where the one before it ended.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Easing.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {

// Progress is not limited to 0 to 1, so an easing that overshoots carries the point past its goal.
Vec2 between(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

uint8_t between(uint8_t from, uint8_t to, float progress) {
    const float value = std::lerp(static_cast<float>(from), static_cast<float>(to), progress);
    return static_cast<uint8_t>(std::clamp<long>(std::lround(value), 0, kOpaque));
}

// A tween has a single easing, so easing it twice keeps the outer curve.
TweenPtr eased(TweenPtr tween, Tween::Easing easing) {
    tween->setEasing(std::move(easing));
    return tween;
}

} // namespace

TweenPtr moveTo(float seconds, Vec2 position) {
    return std::make_unique<Tween>(seconds, [=](Node& node) {
        // The node is held by reference and must outlive the tween's run; the goal and the start
        // are copies.
        return [=, &node, from = node.getPosition()](float t) { node.setPosition(between(from, position, t)); };
    });
}

TweenPtr moveBy(float seconds, Vec2 offset) {
    return std::make_unique<Tween>(seconds, [=](Node& node) {
        // Counts from the noted start and not from the last frame, so rounding does not add up.
        // Repeated, it notes a new start and moves on by another offset.
        return [=, &node, from = node.getPosition()](float t) { node.setPosition(from + offset * t); };
    });
}

TweenPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

TweenPtr scaleTo(float seconds, float x, float y) {
    return std::make_unique<Tween>(seconds, [=](Node& node) {
        return [=, &node, from = Vec2{node.getScaleX(), node.getScaleY()}](float t) {
            const Vec2 scale = between(from, {x, y}, t);
            node.setScale(scale.x, scale.y);
        };
    });
}

TweenPtr rotateTo(float seconds, float degrees) {
    return std::make_unique<Tween>(seconds, [=](Node& node) {
        // Takes no shortcut across 360: from 350 to 10 it turns back through 340 degrees.
        return [=, &node, from = node.getRotation()](float t) { node.setRotation(std::lerp(from, degrees, t)); };
    });
}

TweenPtr rotateBy(float seconds, float degrees) {
    return std::make_unique<Tween>(seconds, [=](Node& node) {
        return [=, &node, from = node.getRotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

TweenPtr fadeTo(float seconds, uint8_t opacity) {
    return std::make_unique<Tween>(seconds, [=](Node& node) {
        return [=, &node, from = node.getOpacity()](float t) { node.setOpacity(between(from, opacity, t)); };
    });
}

TweenPtr fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

TweenPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

TweenPtr tintTo(float seconds, Color color) {
    return std::make_unique<Tween>(seconds, [=](Node& node) {
        return [=, &node, from = node.getColor()](float t) {
            node.setColor({between(from.r, color.r, t), between(from.g, color.g, t), between(from.b, color.b, t)});
        };
    });
}

TweenPtr delay(float seconds) {
    // Without a start function the tween counts as still, and getStillTime() answers the wait that
    // remains.
    return std::make_unique<Tween>(seconds);
}

TweenPtr tween(float seconds, Tween::Apply apply) {
    return std::make_unique<Tween>(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

TweenPtr easeIn(TweenPtr tween, float rate) {
    return eased(std::move(tween), [=](float t) { return std::pow(t, rate); });
}

// A rate of 2 gives the square root: a quarter of the time covers half of the way.
TweenPtr easeOut(TweenPtr tween, float rate) {
    return easeIn(std::move(tween), 1 / rate);
}

TweenPtr easeSineInOut(TweenPtr tween) {
    return eased(std::move(tween), [](float t) { return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2; });
}

TweenPtr easeExponentialOut(TweenPtr tween) {
    constexpr float kHalvings = 10;
    // Each tenth of the time halves the way that remains. At 1 the curve would stop about a
    // thousandth short, but Tween::advance() ends with a plain 1.
    return eased(std::move(tween), [](float t) { return 1 - std::exp2(-kHalvings * t); });
}

TweenPtr easeBackIn(TweenPtr tween) {
    return eased(std::move(tween), easing::backIn);
}

TweenPtr easeBackOut(TweenPtr tween) {
    // At half time the curve already stands at about 1.09, past the goal, and then settles back.
    return eased(std::move(tween), easing::mirrored<easing::backIn>);
}

} // namespace engine
