#include "engine/audio/AudioEngine.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 16;
constexpr int kAnyVoice = -1;
constexpr int kEveryVoice = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// ALSA lists the machine's cards here. Without one, its attempt to open a device fills the terminal with errors.
bool hasSoundCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

/// Without a sound card only a sound server can play, on a headset or another machine, so SDL tries those alone. A
/// driver that the user names in SDL_AUDIODRIVER still wins.
bool startDriver(bool hasCard) {
    if (!hasCard)
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace

/// The mixer with its decoded sounds. It also exists when no device opened, so that opening is tried only once.
class AudioEngine::Device {
public:
    Device()
        : m_hasCard(hasSoundCard()), m_hasDriver(startDriver(m_hasCard)),
          m_open(m_hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        if (m_open)
            Mix_AllocateChannels(kVoices);
        else if (!m_hasCard)
            log("There is no sound card, so the game plays without sound.");
        else
            log("info:AudioEngine, playing without sound: {}", SDL_GetError());
    }

    ~Device() {
        m_sounds.clear();
        if (m_open)
            Mix_CloseAudio();
        if (m_hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    [[nodiscard]] bool isOpen() const { return m_open; }

    bool play(const std::string& file, bool loop, EffectId effect) {
        Mix_Chunk* sound = m_open ? load(file) : nullptr;
        const int voice = sound ? Mix_PlayChannel(kAnyVoice, sound, loop ? kForever : 0) : kAnyVoice;
        if (voice == kAnyVoice)
            return false;
        m_effects.at(static_cast<std::size_t>(voice)) = effect;
        return true;
    }

    [[nodiscard]] std::optional<int> voiceOf(EffectId effect) const {
        const auto* found = std::find(m_effects.begin(), m_effects.end(), effect);
        if (effect == kNoEffect || found == m_effects.end())
            return std::nullopt;
        return static_cast<int>(found - m_effects.begin());
    }

private:
    using Sound = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    Mix_Chunk* load(const std::string& file) {
        if (const auto known = m_sounds.find(file); known != m_sounds.end())
            return known->second.get();
        const Data bytes = FileUtils::getInstance().getDataFromFile(file);
        Sound sound(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                    Mix_FreeChunk);
        if (!sound)
            log("error:AudioEngine::playEffect, cannot decode sound {}", file);
        return m_sounds.emplace(file, std::move(sound)).first->second.get();
    }

    bool m_hasCard;
    bool m_hasDriver;
    bool m_open;
    std::unordered_map<std::string, Sound> m_sounds;
    std::array<EffectId, kVoices> m_effects{};
};

AudioEngine& AudioEngine::getInstance() {
    static Immortal<AudioEngine> instance;
    return *instance;
}

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

void AudioEngine::end() {
    m_device.reset();
}

AudioEngine::EffectId AudioEngine::playEffect(const std::string& file, bool loop) {
    if (!FileUtils::getInstance().isFileExist(file)) {
        log("error:AudioEngine::playEffect, missing sound {}", file);
        return kNoEffect;
    }
    if (!m_device) {
        m_device = std::make_unique<Device>();
        applyVolumes();
    }
    return m_device->play(file, loop, ++m_lastEffect) ? m_lastEffect : kNoEffect;
}

void AudioEngine::stopEffect(EffectId effect) {
    if (const auto voice = m_device ? m_device->voiceOf(effect) : std::nullopt)
        Mix_HaltChannel(*voice);
}

void AudioEngine::stopAllEffects() {
    if (isAudible())
        Mix_HaltChannel(kEveryVoice);
}

bool AudioEngine::isEffectPlaying(EffectId effect) const {
    const auto voice = m_device ? m_device->voiceOf(effect) : std::nullopt;
    return voice && Mix_Playing(*voice) != 0;
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0F, 1.0F);
    applyVolumes();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0F, 1.0F);
    applyVolumes();
}

void AudioEngine::pauseBackgroundMusic() {
    if (isAudible())
        Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (isAudible())
        Mix_ResumeMusic();
}

bool AudioEngine::isAudible() const {
    return m_device && m_device->isOpen();
}

void AudioEngine::applyVolumes() {
    if (!isAudible())
        return;
    Mix_Volume(kEveryVoice, mixerVolume(m_effectsVolume));
    Mix_VolumeMusic(mixerVolume(m_musicVolume));
}

} // namespace engine
