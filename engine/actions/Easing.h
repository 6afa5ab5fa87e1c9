#pragma once

#include <cmath>
#include <numbers>

/// The curves that ease a motion: each maps its progress, 0 to 1, to how far along the way it stands.
namespace engine::easing {

/// Starts slowly and speeds up.
constexpr float quadIn(float t) {
    return t * t;
}

/// Starts and ends slowly.
constexpr float smoothStep(float t) {
    return t * t * (3 - 2 * t);
}

/// Draws back first, about a tenth of the way, then speeds forward.
constexpr float backIn(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// Hops off the start, each hop higher, before it leaves.
inline float bounceIn(float t) {
    constexpr float kBounces = 2.5f;
    return t * t * std::abs(std::cos((1 - t) * kBounces * std::numbers::pi_v<float>));
}

/// The curve turned about: what starts slowly ends slowly instead.
template <float (*Curve)(float)>
float mirrored(float t) {
    return 1 - Curve(1 - t);
}

} // namespace engine::easing
