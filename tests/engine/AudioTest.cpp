/*
 * Plays real sound files through the engine and checks which handles still play, whether the
 * device is open, and what reaches the log. SDL's driver is chosen through the environment before
 * the engine is made, so no test needs sound hardware. Time passes through scheduler updates, not
 * by waiting.
 */
#include "engine/app/Scheduler.h"
#include "engine/audio/AudioEngine.h"
#include "tests/support/DeviceTest.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using engine::AudioEngine;
using AudioTest = test::DeviceTest;

TEST_F(AudioTest, StoppingOneLoopLeavesTheOthersPlaying) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioEngine audio;
    const auto counter = audio.playEffect("audio/score_panel.wav", true);
    const auto rattle = audio.playEffect("audio/roll_dice.mp3", true);
    audio.stopEffect(counter);
    EXPECT_FALSE(audio.isEffectPlaying(counter));

    const auto successor = audio.playEffect("audio/roll_dice.mp3", true);
    // A handle that was already stopped must stay dead: stopping it again may not silence the
    // sound that started since.
    audio.stopEffect(counter);
    EXPECT_TRUE(audio.isEffectPlaying(rattle));
    EXPECT_TRUE(audio.isEffectPlaying(successor));

    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(rattle));
}

TEST_F(AudioTest, TheDeviceClosesOnceNothingHasPlayedForAWhileAndOpensForTheNextSound) {
    constexpr float kLongerThanTheQuietTime = 6;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Scheduler& scheduler = engine::Scheduler::getInstance();
    AudioEngine audio;
    const auto loop = audio.playEffect("audio/score_panel.wav", true);
    // The same span passes twice: with a loop playing the device stays open, and after the loop
    // has stopped it closes.
    scheduler.update(kLongerThanTheQuietTime);
    ASSERT_TRUE(audio.isEffectPlaying(loop));
    EXPECT_TRUE(audio.isAudible());

    audio.stopEffect(loop);
    scheduler.update(kLongerThanTheQuietTime);
    EXPECT_FALSE(audio.isAudible());

    const auto next = audio.playEffect("audio/roll_dice.mp3", true);
    EXPECT_TRUE(audio.isAudible());
    EXPECT_TRUE(audio.isEffectPlaying(next));
}

TEST_F(AudioTest, AMissingDeviceIsNoErrorButAMissingSoundIs) {
    // SDL has no driver of this name, so opening the device fails.
    setenv("SDL_AUDIODRIVER", "none", 1);
    const test::LogCapture log;
    AudioEngine audio;
    audio.stopEffect(audio.playEffect("audio/roll_dice.mp3"));
    audio.playEffect("audio/roll_dice.mp3");
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("error:")));
    // Said once, at the first sound.
    const std::string said = log.text();
    EXPECT_NE(said.find("without sound"), std::string::npos);
    EXPECT_EQ(said.find("without sound"), said.rfind("without sound"));
    // The file is still looked for when there is no device, so a wrong name is reported on silent
    // machines too.
    audio.playEffect("audio/nothing.mp3");
    EXPECT_THAT(log.text(), testing::HasSubstr("missing sound audio/nothing.mp3"));
}

} // namespace
