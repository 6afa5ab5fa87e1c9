/*
 * Draws the random traits of all particles at construction, then works out place, size and opacity
 * from the clock at each draw. A particle is a function of its age, so update only advances the
 * time and no particle changes once made. The updates are scheduled by the constructor and stop
 * when the last particle has ended.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <random>

namespace engine {

namespace {

// The shares of its life in which a particle grows to its size, and fades.
constexpr float kGrowingShare = 0.1f;
constexpr float kFadingShare = 0.3f;

/// Particles have a generator of their own, so that they neither disturb a seeded game nor vary between its runs.
float drawFrom(ParticleSettings::Range range) {
    // One generator serves all systems, so the values a system gets depend on how many were drawn
    // before it.
    static std::mt19937 generator;
    return std::lerp(range.least, range.most, std::uniform_real_distribution<float>()(generator));
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : m_settings(std::move(settings)) {
    for (int index = 0; index < m_settings.count; ++index) {
        // Births are spread evenly from 0: a duration of 1 and a count of 4 give 0, 0.25, 0.5 and
        // 0.75, and a duration of 0 starts all at once. The speed is an upward vector turned
        // clockwise, so angle 0 flies up and 90 to the right. The braces fix the order of the
        // random draws, so moving a field changes each particle.
        const Particle particle{
            .birth = m_settings.duration * static_cast<float>(index) / static_cast<float>(m_settings.count),
            .life = drawFrom(m_settings.life),
            .start = {drawFrom(m_settings.x), drawFrom(m_settings.y)},
            .velocity = Transform::rotation(drawFrom(m_settings.angle)).apply({0, drawFrom(m_settings.speed)}),
            .size = drawFrom(m_settings.size),
            .rotation = drawFrom(m_settings.spin),
            .spin = drawFrom(m_settings.spin)};
        m_particles.push_back(particle);
        // Lives may differ, so the last particle born need not be the last to end.
        m_endTime = std::max(m_endTime, particle.birth + particle.life);
    }
    scheduleUpdate();
}

RefPtr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    auto settings = ParticleSettings::load(file);
    return settings ? makeRef<ParticleSystem>(std::move(*settings)) : nullptr;
}

void ParticleSystem::setTexture(const std::string& file) {
    if (auto texture = TextureCache::getInstance().addImage(file)) {
        m_settings.pictures = {std::move(texture)};
        markChanged();
    }
}

void ParticleSystem::update(float seconds) {
    m_time += seconds;
    // Marked on the last step too, so that the node is drawn once more without its particles.
    markChanged();
    if (isFinished())
        unscheduleUpdate();
}

void ParticleSystem::draw(Renderer& renderer) {
    // Picture by picture, so that each takes one draw call.
    const size_t pictureCount = m_settings.pictures.size();
    // Particles take the pictures in turn: with two, the even indices use the first and the odd
    // ones the second. With no pictures nothing is drawn.
    for (size_t picture = 0; picture < pictureCount; ++picture) {
        for (size_t index = picture; index < m_particles.size(); index += pictureCount)
            drawParticle(renderer, m_particles[index], *m_settings.pictures[picture]);
    }
}

void ParticleSystem::drawParticle(Renderer& renderer, const Particle& particle, Texture& texture) const {
    const float age = m_time - particle.birth;
    // Past this test the life is above 0, so the division below is sound and the progress lies
    // between 0 and 1.
    if (age <= 0 || age >= particle.life)
        return;
    const float progress = age / particle.life;
    const SpriteFrame frame = SpriteFrame::of(&texture);
    const float width = particle.size * std::min(progress / kGrowingShare, 1.0f);
    // The size is the full width, and the height keeps the picture's proportions: size 32 with a
    // frame of 64 by 32 gives 32 by 16.
    const float height = width * frame.getSize().height / frame.getSize().width;
    // Opaque until 0.7 of the life has passed, then fading evenly: at 0.85 half the opacity is
    // left.
    const Color color = kWhite.withAlpha(static_cast<uint8_t>(kOpaque * std::min((1 - progress) / kFadingShare, 1.0f)));
    // A positive gravity pulls down by half its value times the age squared: 100 after 2 seconds
    // makes 200.
    const Vec2 position = particle.start + particle.velocity * age - Vec2{0, m_settings.gravity * age * age / 2};
    // Applied from right to left: scaling before turning keeps the picture from being skewed, and
    // moving last lets it spin about its own centre.
    const Transform placement = Transform::translation(position) *
                                Transform::rotation(particle.rotation + particle.spin * age) *
                                Transform::scaling(width, height);
    const auto corner = [&](Vec2 fraction) {
        return Vertex{placement.apply(fraction - kAnchorCenter), frame.texelAt(fraction), color};
    };
    renderer.drawFan(&texture, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
                     m_settings.blendMode);
}

} // namespace engine
