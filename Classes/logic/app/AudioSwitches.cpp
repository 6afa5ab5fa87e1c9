/*
 * Keeps two flags in the key-value store and turns them into a volume of 0 or 1 for the audio
 * engine.
 */
#include "Classes/logic/app/AudioSwitches.h"

#include "engine/audio/AudioEngine.h"
#include "engine/files/KeyValueStore.h"

using engine::KeyValueStore;

namespace {

constexpr auto kMusicKey = "music_on";
constexpr auto kSoundKey = "sound_on";

} // namespace

bool AudioSwitches::isMusicOn() {
    return KeyValueStore::getInstance().getBoolForKey(kMusicKey, true);
}

bool AudioSwitches::isSoundOn() {
    return KeyValueStore::getInstance().getBoolForKey(kSoundKey, true);
}

void AudioSwitches::setSoundOn(bool on) {
    KeyValueStore::getInstance().setBoolForKey(kSoundKey, on);
    // The flag has to be stored before this call, because apply reads both flags back from the
    // store.
    apply();
}

void AudioSwitches::apply() {
    auto& audio = engine::AudioEngine::getInstance();
    audio.setBackgroundMusicVolume(isMusicOn() ? 1 : 0);
    audio.setEffectsVolume(isSoundOn() ? 1 : 0);
}
