#pragma once

#include "Classes/logic/app/AppDelegate.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/EventMan.h"
#include "Classes/logic/model/Game.h"
#include "framework/core/streams/Processor.h"
#include "tests/support/FakeScreens.h"
#include "tests/support/ScriptedServer.h"

#include <gmock/gmock.h>

namespace test {

using namespace std::chrono_literals;

/// The whole game but its screens, on a fresh device and before its launch.
class LogicTest : public SandboxTest {
protected:
    static LogicMan& logic() { return LogicMan::getInstance(); }
    static Player& player() { return Game::getInstance().player; }

    /// Launches the app and gives it the time to load and log in.
    void launch(const std::string& gate = {}) {
        m_app.emplace(screens, gate.empty() ? server.host() : gate);
        ASSERT_TRUE(m_app->onLaunched());
        passTime(2s);
    }
    AppDelegate& app() { return *m_app; }

    /// Hands a message to its processor, as a reply or a push does.
    static void receive(const qel::Protocol& message) { qel::Processor::getProcessor(message.type)->process(message); }
    void listenTo(std::initializer_list<std::string_view> types) {
        SandboxTest::listenTo(EventMan::getInstance(), types);
    }

    FakeScreens screens;
    ScriptedServer server;

private:
    std::optional<AppDelegate> m_app;
};

/// The game with a guest logged in.
class LoggedInTest : public LogicTest {
protected:
    void SetUp() override {
        launch();
        ASSERT_TRUE(logic().isLogin());
        server.forget();
    }
};

} // namespace test
