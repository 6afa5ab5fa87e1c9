#include "engine/audio/AudioEngine.h"

#include "engine/app/Scheduler.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/SharedLibrary.h"
#include "engine/files/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 16;
constexpr int kAnyVoice = -1;
constexpr int kEveryVoice = -1;
constexpr int kForever = -1;
constexpr int kNoTimeLimit = -1;
// An open device wakes its thread for every buffer, even to play silence, so it closes once nothing has played for
// this long; opening takes a sound server a while, so not in every pause between a player's taps.
constexpr float kQuietSeconds = 5;
constexpr std::string_view kQuietTimer = "quiet";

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

/// SDL_mixer's functions that the game calls. The mixer is opened with the first sound instead of at launch: with the
/// decoders and sound servers that it brings along, it is among the slowest libraries to load.
struct Mixer {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
};

/// Null where the library or one of its functions is missing.
const Mixer* openMixer() {
    return loadFunctions<Mixer>("libSDL2_mixer-2.0.so.0", [](const SharedLibrary& library, Mixer& mixer) {
        return library.find(mixer.openAudio, "Mix_OpenAudio") && library.find(mixer.closeAudio, "Mix_CloseAudio") &&
               library.find(mixer.querySpec, "Mix_QuerySpec") &&
               library.find(mixer.allocateChannels, "Mix_AllocateChannels") &&
               library.find(mixer.loadWav, "Mix_LoadWAV_RW") && library.find(mixer.freeChunk, "Mix_FreeChunk") &&
               library.find(mixer.playChannel, "Mix_PlayChannelTimed") &&
               library.find(mixer.haltChannel, "Mix_HaltChannel") && library.find(mixer.playing, "Mix_Playing") &&
               library.find(mixer.volume, "Mix_Volume") && library.find(mixer.volumeMusic, "Mix_VolumeMusic") &&
               library.find(mixer.pauseMusic, "Mix_PauseMusic") && library.find(mixer.resumeMusic, "Mix_ResumeMusic");
    });
}

} // namespace

/// The mixer with its decoded sounds, and the device while it is open. It also exists when the device failed to open,
/// so that it fails, and says so, only once.
class AudioEngine::Device {
public:
    Device()
        : m_hasCard(hasSoundCard()), m_hasDriver(startDriver(m_hasCard)), m_mixer(m_hasDriver ? openMixer() : nullptr) {
    }

    ~Device() {
        m_sounds.clear();
        close();
        if (m_hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    [[nodiscard]] bool isOpen() const { return m_open; }
    /// Only while the device is open.
    [[nodiscard]] const Mixer& mixer() const { return *m_mixer; }

    /// Whether the device has just opened, with every voice at full volume.
    bool open() {
        if (m_open || m_failed)
            return false;
        m_open = m_mixer && m_mixer->openAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        if (!m_open) {
            m_failed = true;
            if (!m_hasCard)
                log("There is no sound card, so the game plays without sound.");
            else
                log("info:AudioEngine, playing without sound: {}", SDL_GetError());
            return false;
        }
        m_mixer->allocateChannels(kVoices);
        // Sounds are decoded into the device's format, which a sound server may change between two openings.
        Format format{};
        m_mixer->querySpec(&format.rate, &format.encoding, &format.channels);
        if (format != std::exchange(m_format, format))
            m_sounds.clear();
        return true;
    }

    /// Stops what plays; the decoded sounds stay for the next opening.
    void close() {
        if (!std::exchange(m_open, false))
            return;
        m_mixer->closeAudio();
        m_effects.fill(kNoEffect);
    }

    [[nodiscard]] bool isPlaying() const { return m_open && m_mixer->playing(kEveryVoice) > 0; }

    bool play(const std::string& file, bool loop, EffectId effect) {
        Mix_Chunk* sound = m_open ? load(file) : nullptr;
        const int voice = sound ? m_mixer->playChannel(kAnyVoice, sound, loop ? kForever : 0, kNoTimeLimit) : kAnyVoice;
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
    using Sound = std::unique_ptr<Mix_Chunk, decltype(Mixer::freeChunk)>;

    Mix_Chunk* load(const std::string& file) {
        if (const auto known = m_sounds.find(file); known != m_sounds.end())
            return known->second.get();
        const Data bytes = FileUtils::getInstance().getDataFromFile(file);
        Sound sound(m_mixer->loadWav(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                    m_mixer->freeChunk);
        if (!sound)
            log("error:AudioEngine::playEffect, cannot decode sound {}", file);
        return m_sounds.emplace(file, std::move(sound)).first->second.get();
    }

    struct Format {
        int rate = 0;
        Uint16 encoding = 0;
        int channels = 0;
        bool operator==(const Format&) const = default;
    };

    bool m_hasCard;
    bool m_hasDriver;
    const Mixer* m_mixer;
    bool m_open = false;
    bool m_failed = false;
    Format m_format{};
    std::unordered_map<std::string, Sound> m_sounds;
    std::array<EffectId, kVoices> m_effects{};
};

AudioEngine& AudioEngine::getInstance() {
    static Immortal<AudioEngine> instance;
    return *instance;
}

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine() {
    Scheduler::getInstance().unschedule(this, kQuietTimer);
}

void AudioEngine::end() {
    Scheduler::getInstance().unschedule(this, kQuietTimer);
    m_device.reset();
}

AudioEngine::EffectId AudioEngine::playEffect(const std::string& file, bool loop) {
    if (!FileUtils::getInstance().isFileExist(file)) {
        log("error:AudioEngine::playEffect, missing sound {}", file);
        return kNoEffect;
    }
    if (!m_device)
        m_device = std::make_unique<Device>();
    if (m_device->open())
        applyVolumes();
    const bool played = m_device->play(file, loop, ++m_lastEffect);
    if (isAudible())
        closeWhenQuiet();
    return played ? m_lastEffect : kNoEffect;
}

void AudioEngine::stopEffect(EffectId effect) {
    if (const auto voice = m_device ? m_device->voiceOf(effect) : std::nullopt)
        m_device->mixer().haltChannel(*voice);
}

void AudioEngine::stopAllEffects() {
    if (isAudible())
        m_device->mixer().haltChannel(kEveryVoice);
}

bool AudioEngine::isEffectPlaying(EffectId effect) const {
    const auto voice = m_device ? m_device->voiceOf(effect) : std::nullopt;
    return voice && m_device->mixer().playing(*voice) != 0;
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
        m_device->mixer().pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (isAudible())
        m_device->mixer().resumeMusic();
}

bool AudioEngine::isAudible() const {
    return m_device && m_device->isOpen();
}

void AudioEngine::closeWhenQuiet() {
    Scheduler& scheduler = Scheduler::getInstance();
    scheduler.unschedule(this, kQuietTimer);
    scheduler.scheduleOnce(this, kQuietTimer, kQuietSeconds, [this] {
        if (m_device->isPlaying())
            closeWhenQuiet();
        else
            m_device->close();
    });
}

void AudioEngine::applyVolumes() {
    if (!isAudible())
        return;
    m_device->mixer().volume(kEveryVoice, mixerVolume(m_effectsVolume));
    m_device->mixer().volumeMusic(mixerVolume(m_musicVolume));
}

} // namespace engine
