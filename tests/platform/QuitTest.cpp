#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/app/MainLoop.h"
#include "engine/input/InputDispatcher.h"
#include "framework/core/QELCoreInit.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/platform/social/facebook/FBConnectHelper.h"
#include "tests/support/SandboxTest.h"

#include <gmock/gmock.h>

namespace {

using namespace test;
using namespace testing;

/// A game that still has a request out with the Java part when its frames stop.
class BusyGame : public engine::Application {
public:
    bool onLaunched() override {
        m_config.releasePlatform = qel::ReleasePlatform::GooglePlay;
        m_config.localizationConfig.supportedLangs = {"en"};
        m_config.localizationConfig.defaultLanguage = "en";
        m_config.localizationConfig.localizedStringFile = "Localized.strings";
        qel::QELCoreInit(true, false, true);
        return qel::QELConfigMan::initQELConfig(&m_config);
    }

    void onEnterBackground() override {
        engine::Director::getInstance().stopAnimation();
        qel::FBConnectHelper::getInstance().appInvites("link", "", [](auto) { ADD_FAILURE() << "a frame has run"; });
    }

    void onEnterForeground() override {}

private:
    qel::QELConfig m_config;
};

using QuitTest = SandboxTest;

TEST_F(QuitTest, QuittingEndsTheProcessAlthoughAnotherCallbackIsBlocked) {
    inEarlierLaunch([] {
        BusyGame game;
        engine::MainLoop loop(game);
        ASSERT_TRUE(loop.launch({.headless = true}));

        sandbox::pressNext("Quit");
        engine::InputDispatcher::getInstance().keyReleased(engine::Key::Back);
        while (!device().wantsToQuit())
            loop.runFrame();
        EXPECT_TRUE(engine::Clock::isHeld());
    });

    EXPECT_THAT(sandbox::callsOf("Dialog"), ElementsAre(StartsWith("ask(\"Leave Tumblevex?")));
    EXPECT_THAT(sandbox::callsOf("FacebookConnect"), SizeIs(1));
}

} // namespace
