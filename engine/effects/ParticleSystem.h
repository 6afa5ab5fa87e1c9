#pragma once

#include "engine/effects/ParticleSettings.h"
#include "engine/scene/Node.h"

namespace engine {

/// A burst of small pictures that fly from the node's position, from the moment it enters until the last has faded.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleSettings settings);
    /// Null, with a log line, when the file is missing or malformed.
    [[nodiscard]] static RefPtr<ParticleSystem> create(const std::string& file);

    /// Replaces the file's pictures by one; a missing one changes nothing.
    void setTexture(const std::string& file);
    void setBlendMode(BlendMode mode) { change(m_settings.blendMode, mode); }
    [[nodiscard]] bool isFinished() const { return m_time >= m_endTime; }

    void update(float seconds) override;

protected:
    void draw(Renderer& renderer) override;

private:
    /// A particle's flight follows from how it starts.
    struct Particle {
        float birth;
        float life;
        Vec2 start;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
    };

    void drawParticle(Renderer& renderer, const Particle& particle, Texture& texture) const;

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    float m_time = 0;
    float m_endTime = 0;
};

} // namespace engine
