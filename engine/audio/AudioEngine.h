#pragma once

#include <memory>
#include <string>

namespace engine {

/// Plays sound effects and background music, from the main thread. Without a sound device it is silent.
class AudioEngine {
public:
    /// Names one playing of an effect; never reused.
    using EffectId = unsigned;
    static constexpr EffectId kNoEffect = 0;

    static AudioEngine& getInstance();

    AudioEngine();
    ~AudioEngine();

    /// Stops everything and closes the device.
    void end();

    EffectId playEffect(const std::string& file, bool loop = false);
    void stopEffect(EffectId effect);
    void stopAllEffects();
    [[nodiscard]] bool isEffectPlaying(EffectId effect) const;

    /// Volumes run from 0 to 1, and also apply to what is already playing.
    void setEffectsVolume(float volume);

    void setBackgroundMusicVolume(float volume);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

private:
    class Device;

    [[nodiscard]] bool isAudible() const;
    void applyVolumes();

    std::unique_ptr<Device> m_device;
    EffectId m_lastEffect = kNoEffect;
    float m_effectsVolume = 1;
    float m_musicVolume = 1;
};

} // namespace engine
