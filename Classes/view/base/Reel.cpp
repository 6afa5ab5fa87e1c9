/*
 * Moves a position round a ring of symbols, one state at a time from SpeedingUp to Stopped. The
 * caller passes the ring's length and the target on each update, so both may change during a spin.
 * One timer serves first as the start delay and then as the cruise time.
 */
#include "Classes/view/base/Reel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLandingSpeed = 3;

/// Into the range from 0 to just under `length`.
float wrapped(float position, float length) {
    // Taking the floor brings negative positions in too: -1 on a ring of 10 becomes 9.
    const float result = position - std::floor(position / length) * length;
    // Rounding can yield `length` itself, and a length of 0 yields NaN; both become 0.
    return result >= 0 && result < length ? result : 0;
}

} // namespace

void Reel::start(const Spin& spin) {
    m_spin = spin;
    m_state = State::SpeedingUp;
    m_position = spin.position;
    m_speed = 0;
    m_acceleration = spin.acceleration;
    m_timer = spin.startDelay;
}

void Reel::update(float seconds, int symbolCount, std::optional<int> target) {
    const auto length = static_cast<float>(symbolCount);
    m_timer -= seconds;
    if (m_state == State::SpeedingUp && m_timer <= 0) {
        speedUp(seconds);
    } else if (m_state == State::Cruising) {
        m_position += m_speed * seconds;
        if (m_timer <= 0 && target)
            m_state = State::Braking;
    } else if (isBraking()) {
        brake(seconds, length, static_cast<float>(target.value_or(0)));
    }
    m_position = wrapped(m_position, length);
}

void Reel::speedUp(float seconds) {
    m_position += m_speed * seconds + m_acceleration * seconds * seconds / 2;
    m_speed += m_acceleration * seconds;
    if (m_speed < m_spin.topSpeed)
        return;
    m_state = State::Cruising;
    m_speed = m_spin.topSpeed;
    m_timer = m_spin.cruiseTime;
}

void Reel::brake(float seconds, float length, float target) {
    // In a long frame the braking term can exceed the distance covered; the limit of 0 keeps the
    // reel from rolling back.
    m_position += std::max(m_speed * seconds - m_acceleration * seconds * seconds / 2, 0.0f);
    m_speed = std::max(m_speed - m_acceleration * seconds, 0.0f);
    if (m_state == State::Braking && m_speed <= kLandingSpeed) {
        m_state = State::Landing;
        // The distance counts forward only. Stopping from speed v within distance d takes v * v /
        // (2 * d): at speed 3 with 4 symbols left, 9 / 8 = 1.125.
        if (const float distance = wrapped(target - m_position, length); distance > 0)
            m_acceleration = m_speed * m_speed / (2 * distance);
        else
            m_speed = 0;
    } else if (m_speed == 0) {
        m_state = State::Stopped;
        // Frame steps only approximate the landing, so the last one sets the position exactly.
        m_position = target;
    }
}
