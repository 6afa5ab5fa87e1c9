#pragma once

/// The player's stored choice of music and sound. Both are on until they are switched off.
class AudioSwitches {
public:
    AudioSwitches() = delete;

    static bool isMusicOn();
    static bool isSoundOn();
    /// Stores the choice and applies it.
    static void setSoundOn(bool on);
    /// Sets the volumes from the stored choices.
    static void apply();
};
