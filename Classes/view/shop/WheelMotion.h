#pragma once

/// How the lottery wheel turns: it gathers speed, cruises, slows down and comes to rest on a given angle.
/// Angles are clockwise degrees from 0 to 360.
class WheelMotion {
public:
    static constexpr float kFullTurn = 360;
    static constexpr float kInitialAngle = 330;

    /// The angle that lies `share`, from 0 to 1, of the way through a sector, keeping clear of its edges.
    [[nodiscard]] static float angleWithin(int angleStart, int angleEnd, double share);

    void start(float targetAngle);
    void advance(float seconds);

    [[nodiscard]] bool isSpinning() const { return m_state != State::Stopped; }
    [[nodiscard]] float getAngle() const { return m_angle; }
    /// In degrees a second.
    [[nodiscard]] float getSpeed() const { return m_speed; }

private:
    enum class State { Accelerating, Cruising, Decelerating, Stopped };

    void decelerate(float seconds);

    State m_state = State::Stopped;
    float m_angle = kInitialAngle;
    float m_targetAngle = 0;
    float m_speed = 0;
    float m_acceleration = 0;
    float m_cruiseTimeLeft = 0;
    bool m_stopPlanned = false;
};
