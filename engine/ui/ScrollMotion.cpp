/*
 * Moves a scroll offset along one axis, with advance() choosing each frame between a glide, a held
 * finger and free coasting, in that order. A drag runs through grab(), dragBy() and release():
 * dragBy() moves the offset at once and adds up the distance, advance() turns that sum into a
 * speed, and release() leaves the speed to coast(). The decay factors depend on the frame's
 * length, so the fading does not hinge on the frame rate.
 */
#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::ui {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.6f;
constexpr float kFrictionBeyondEnd = 28;
constexpr float kSpring = 11;
constexpr float kVelocityMemory = 24;

// In points per second.
constexpr float kRestSpeed = 12;
constexpr float kFastSpeed = 150;
constexpr float kMaxSpeed = 6000;

constexpr float kRestDistance = 0.5f;
/// The overshoot at which the content follows the finger at half its speed.
constexpr float kStretch = 60;

float decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

} // namespace

void ScrollMotion::setRange(float range) {
    // Read before the range changes, because being at rest depends on the overshoot. A bouncing
    // view in motion may be left outside the new range and springs back.
    const bool wasAtRest = isAtRest();
    m_range = range;
    if (wasAtRest || !m_bounces)
        m_offset = clamped(m_offset);
}

float ScrollMotion::getOvershoot() const {
    return m_offset - clamped(m_offset);
}

bool ScrollMotion::isAtRest() const {
    return !m_held && !m_glide && m_velocity == 0 && getOvershoot() == 0;
}

bool ScrollMotion::isCoastingFast() const {
    return !m_held && std::abs(m_velocity) > kFastSpeed;
}

void ScrollMotion::jumpTo(float offset) {
    m_glide.reset();
    m_velocity = 0;
    m_offset = clamped(offset);
}

void ScrollMotion::glideTo(float offset, float seconds, bool slowsDown) {
    if (seconds <= 0)
        return jumpTo(offset);
    m_velocity = 0;
    m_glide = Glide{m_offset, clamped(offset), seconds, slowsDown};
}

void ScrollMotion::grab() {
    m_held = true;
    m_glide.reset();
    m_velocity = m_draggedThisFrame = 0;
}

void ScrollMotion::dragBy(float distance) {
    m_glide.reset();
    m_draggedThisFrame += distance;
    // Just the part beyond an end is damped. With a range of 100, an offset of 90 and a distance
    // of 30, the overshoot is 20, so the content moves 10 + 20 * 60 / 80 = 25 points, to 115.
    const float overshoot = std::abs(m_offset + distance - clamped(m_offset + distance));
    const float beyondEnd = std::copysign(std::min(overshoot, std::abs(distance)), distance);
    moveBy(distance - beyondEnd + beyondEnd * kStretch / (kStretch + overshoot));
}

void ScrollMotion::release() {
    m_held = false;
    // Beyond an end the speed is dropped, which leaves the way back to the spring alone.
    m_velocity = getOvershoot() == 0 ? std::clamp(m_velocity, -kMaxSpeed, kMaxSpeed) : 0;
}

void ScrollMotion::advance(float seconds) {
    if (seconds <= 0)
        return;
    // While held, the drag sum is used up each frame, so a finger that rests before it lifts lets
    // the speed fade.
    if (m_glide)
        advanceGlide(seconds);
    else if (m_held)
        m_velocity =
            std::lerp(std::exchange(m_draggedThisFrame, 0) / seconds, m_velocity, decay(kVelocityMemory, seconds));
    else
        coast(seconds);
}

float ScrollMotion::clamped(float offset) const {
    return std::clamp(offset, 0.0f, m_range);
}

void ScrollMotion::moveBy(float distance) {
    m_offset += distance;
    if (!m_bounces && getOvershoot() != 0)
        jumpTo(m_offset);
}

void ScrollMotion::advanceGlide(float seconds) {
    m_glide->elapsed += seconds;
    const float left = 1 - m_glide->elapsed / m_glide->duration;
    if (left <= 0)
        return jumpTo(m_glide->to);
    // The part left runs from 1 to 0. Cubed, half the time leaves 0.125 of the way. The clamp
    // matters when the range shrinks during a glide.
    m_offset = clamped(std::lerp(m_glide->to, m_glide->from, m_glide->slowsDown ? left * left * left : left));
}

void ScrollMotion::coast(float seconds) {
    m_offset -= getOvershoot() * (1 - decay(kSpring, seconds));
    m_velocity *= decay(getOvershoot() == 0 ? kFriction : kFrictionBeyondEnd, seconds);
    // Small speeds and overshoots are cut to exactly 0, which isAtRest() tests for; the decay
    // alone would take long to get there.
    if (std::abs(m_velocity) < kRestSpeed)
        m_velocity = 0;
    moveBy(m_velocity * seconds);
    if (m_velocity == 0 && std::abs(getOvershoot()) < kRestDistance)
        m_offset = clamped(m_offset);
}

} // namespace engine::ui
