#include "engine/actions/Tween.h"

#include <algorithm>
#include <utility>

namespace engine {

std::optional<float> Tween::advance(Node& target, float seconds) {
    // Frame times are rounded, so their sum may fall just short of a duration that is a whole number of frames.
    constexpr float kTimeTolerance = 1e-4f;
    if (!m_apply)
        m_apply = m_isStill ? Apply([](float) {}) : m_start(target);
    m_elapsed += seconds;
    if (m_elapsed + kTimeTolerance < m_duration) {
        const float progress = m_elapsed / m_duration;
        m_apply(m_easing ? m_easing(progress) : progress);
        return {};
    }
    std::exchange(m_apply, nullptr)(1);
    return std::max(std::exchange(m_elapsed, 0) - m_duration, 0.0f);
}

float Tween::getStillTime() const {
    return m_isStill ? std::max(m_duration - m_elapsed, 0.0f) : 0;
}

} // namespace engine
