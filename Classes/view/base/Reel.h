#pragma once

#include <optional>

/// The motion of a slot reel: it speeds up, cruises, brakes and comes to rest exactly on its target.
class Reel {
public:
    /// Distances count in symbols, times in seconds.
    struct Spin {
        float position = 0;
        float acceleration = 0;
        float topSpeed = 0;
        float cruiseTime = 0;
        float startDelay = 0;
    };

    void start(const Spin& spin);
    /// Without a target the reel cruises on.
    void update(float seconds, int symbolCount, std::optional<int> target);

    [[nodiscard]] bool isStopped() const { return m_state == State::Stopped; }
    [[nodiscard]] bool isBraking() const { return m_state == State::Braking || m_state == State::Landing; }
    /// The symbol that is rolling out of sight, and how far it has gone, from 0 to 1.
    [[nodiscard]] int getSymbol() const { return static_cast<int>(m_position); }
    [[nodiscard]] float getFraction() const { return m_position - static_cast<float>(getSymbol()); }

private:
    enum class State { Stopped, SpeedingUp, Cruising, Braking, Landing };

    void speedUp(float seconds);
    void brake(float seconds, float length, float target);

    Spin m_spin;
    State m_state = State::Stopped;
    float m_position = 0;
    float m_speed = 0;
    float m_acceleration = 0;
    float m_timer = 0;
};
