/*
 * Computes the wheel's angle and speed so that it comes to rest exactly on a chosen target. start
 * sets the target and the first phase, and each call of advance moves the angle before it updates
 * the speed or the phase. Braking has a fixed rate at first; at low speed decelerate replaces it
 * once with a rate that fits the distance left.
 */
#include "Classes/view/shop/WheelMotion.h"

#include <cmath>

namespace {

constexpr float kAcceleration = 150;
constexpr float kTopSpeed = 720;
constexpr float kCruiseTime = 2;
/// From this speed down the wheel brakes so as to meet its target.
constexpr float kAimingSpeed = 100;
constexpr float kShortestBrakingDistance = 0.01f;
constexpr int kEdgeClearance = 5;

float wrap(float angle) {
    // Rounding down also handles negative angles: -30 becomes 330, and 725 becomes 5.
    return angle - WheelMotion::kFullTurn * std::floor(angle / WheelMotion::kFullTurn);
}

} // namespace

float WheelMotion::angleWithin(int angleStart, int angleEnd, double share) {
    // For a sector from 30 to 60 the result runs from 35 to 55, and a share of 0.5 gives 45. The
    // sector has to be more than 10 degrees wide for this to hold.
    return wrap(static_cast<float>(angleStart + share * (angleEnd - angleStart - 2 * kEdgeClearance) + kEdgeClearance));
}

void WheelMotion::start(float targetAngle) {
    m_state = State::Accelerating;
    m_targetAngle = targetAngle;
    m_acceleration = kAcceleration;
    m_cruiseTimeLeft = kCruiseTime;
    m_stopPlanned = false;
}

void WheelMotion::advance(float seconds) {
    if (!isSpinning())
        return;
    m_angle = wrap(m_angle + m_speed * seconds + m_acceleration * seconds * seconds / 2);

    if (m_state == State::Accelerating) {
        m_speed += m_acceleration * seconds;
        if (m_speed >= kTopSpeed) {
            m_speed = kTopSpeed;
            m_acceleration = 0;
            m_state = State::Cruising;
        }
    } else if (m_state == State::Cruising) {
        m_cruiseTimeLeft -= seconds;
        if (m_cruiseTimeLeft <= 0) {
            m_acceleration = -kAcceleration;
            m_state = State::Decelerating;
        }
    } else {
        decelerate(seconds);
    }
}

void WheelMotion::decelerate(float seconds) {
    m_speed += m_acceleration * seconds;
    if (m_speed <= 0) {
        // The last frame reaches past the moment of rest.
        m_angle = m_targetAngle;
        m_speed = 0;
        m_state = State::Stopped;
    } else if (m_speed <= kAimingSpeed && !m_stopPlanned) {
        // Measured clockwise only, so a target just behind the wheel means almost a full turn. The
        // minimum avoids a division by zero.
        const float distance = std::fmax(wrap(m_targetAngle - m_angle), kShortestBrakingDistance);
        // Speed squared over twice the distance: 100 degrees a second with 200 degrees left gives
        // -25, which stops the wheel in 4 seconds.
        m_acceleration = -m_speed * m_speed / (2 * distance);
        m_stopPlanned = true;
    }
}
