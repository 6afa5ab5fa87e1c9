#pragma once

#include "engine/actions/Action.h"

#include <functional>

namespace engine {

/// An action that changes its node steadily over a given time.
class Tween : public Action {
public:
    /// Puts the node into its state at a progress from 0 to 1; an easing may overshoot either end.
    using Apply = std::function<void(float progress)>;
    /// Notes where the node stands as the tween starts.
    using Start = std::function<Apply(Node& target)>;
    using Easing = std::function<float(float progress)>;

    Tween(float duration, Start start) : m_duration(duration), m_start(std::move(start)) {}
    /// One that only waits.
    explicit Tween(float duration) : m_duration(duration), m_isStill(true) {}

    void setEasing(Easing easing) { m_easing = std::move(easing); }
    std::optional<float> advance(Node& target, float seconds) override;
    [[nodiscard]] float getStillTime() const override;

private:
    float m_duration;
    Start m_start;
    Easing m_easing;
    Apply m_apply;
    float m_elapsed = 0;
    bool m_isStill = false;
};

using TweenPtr = std::unique_ptr<Tween>;

} // namespace engine
