/*
 * Turns the engine's life-cycle calls into calls on the director, the audio engine and the
 * controller. The constructor installs the screens before anything else, since code that runs
 * after launch reaches them through Screens::getInstance, which throws while none are installed.
 */
#include "Classes/logic/app/AppDelegate.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/loading/LoadingTasks.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"

using engine::AudioEngine;
using engine::Director;

AppDelegate::AppDelegate(Screens& screens, const std::string& gateHost) {
    Screens::install(screens);
    if (!gateHost.empty())
        GetServerListTask::setGateHost(gateHost);
}

AppDelegate::~AppDelegate() {
    AudioEngine::getInstance().end();
}

engine::SurfaceFormat AppDelegate::getSurfaceFormat() const {
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool AppDelegate::onLaunched() {
    constexpr float kFramesPerSecond = 60;
    // The interval is in seconds, here about 0.0167. The constant is a float on purpose: with an
    // int, 1 / 60 would be 0.
    Director::getInstance().setFrameInterval(1 / kFramesPerSecond);
    LogicMan::getInstance().debugStartGame();
    LogicMan::getInstance().applicationDidBecomeActive();
    return true;
}

void AppDelegate::onEnterBackground() {
    Director::getInstance().stopAnimation();
    AudioEngine::getInstance().pauseBackgroundMusic();
    LogicMan::getInstance().applicationEnterBackground();
}

void AppDelegate::onEnterForeground() {
    Director::getInstance().startAnimation();
    AudioEngine::getInstance().resumeBackgroundMusic();
    LogicMan::getInstance().applicationEnterForeground();
    LogicMan::getInstance().applicationDidBecomeActive();
}
