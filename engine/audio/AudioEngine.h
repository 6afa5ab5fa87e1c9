#pragma once

#include <memory>
#include <string>

namespace engine {

/// Plays sound effects and background music, from the main thread. Without a sound device it is silent. The device
/// opens with a sound and closes again once nothing has played for a few seconds.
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

    /// Whether the device is open, so that what plays is heard.
    [[nodiscard]] bool isAudible() const;

private:
    class Device;

    /// Closes the device once a while has passed with nothing playing.
    void closeWhenQuiet();
    void applyVolumes();

    std::unique_ptr<Device> m_device;
    EffectId m_lastEffect = kNoEffect;
    float m_effectsVolume = 1;
    float m_musicVolume = 1;
};

} // namespace engine
