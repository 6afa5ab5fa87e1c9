#pragma once

#include "framework/core/events/WEventDispatcher.h"
#include "tests/support/DeviceTest.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace test {

using Lines = std::vector<std::string>;

/// The sandboxes that stand in for the outside SDKs in the Java part, each known by its simple class name.
namespace sandbox {

/// What the sandboxes have received, oldest first, as in `Flurry.logEvent("Rate", {"result": "agree"})`.
[[nodiscard]] Lines journal();
/// What one of them has received, without its name: `logEvent("Rate", {"result": "agree"})`.
[[nodiscard]] Lines callsOf(const std::string& name);
void clearJournal();

// Each decides how one more request to that sandbox ends, in turn. Failing "ParsePushReceiver" loses a push.
void failNext(const std::string& name);
void cancelNext(const std::string& name);
void succeedNext(const std::string& name);
/// Answers the next message box with the button of that label. Left alone, a headless box takes its last button.
void pressNext(const std::string& button);

} // namespace sandbox

/// A headless device on the virtual clock, for tests of the services that talk to the Java part without the game.
class SandboxTest : public DeviceTest {
protected:
    SandboxTest();

    /// Delivers events until every answer that is under way has arrived. No game time passes.
    static void settle();
    /// Lets game time pass for the Java part and the scheduler, settling every tenth of a second.
    static void passTime(std::chrono::milliseconds time);

    /// Runs the steps in a process of their own on this test's data folder, as a launch before the present one.
    /// It must come before anything else in the test.
    void inEarlierLaunch(const std::function<void()>& steps);

    /// From now on, adds each event of those types to `heard()`.
    void listenTo(qel::WEventDispatcher& dispatcher, std::initializer_list<std::string_view> types);
    [[nodiscard]] const Lines& heard() const { return m_heard; }

private:
    Lines m_heard;
};

} // namespace test
