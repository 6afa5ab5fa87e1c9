/*
 * Steers the Java sandboxes through JNI and reads what they received from a journal file in the
 * device's data folder. A test decides an outcome first, makes its request, and then settles or
 * passes time before it looks at the journal or at the events heard. Clock and scheduler advance
 * in small steps, with all pending answers delivered between them.
 */
#include "tests/support/SandboxTest.h"

#include "engine/app/Scheduler.h"
#include "engine/jni/Jni.h"
#include "framework/core/threads/Thread.h"
#include "tests/support/EventLoop.h"

#include <fstream>

namespace test {
namespace {

constexpr std::chrono::milliseconds kTimeStep{100};
constexpr char kSharedDataVariable[] = "TUMBLEVEX_TEST_DATA";

std::filesystem::path journalPath() {
    return host::Device::getInstance().dataDir() / "sandbox/journal.log";
}

void steer(const std::string& name, const char* outcome) {
    jni::callStatic("qel/sandbox/Sandbox", "steer", name, outcome);
}

} // namespace

Lines sandbox::journal() {
    Lines calls;
    std::ifstream file(journalPath());
    // The time at the head of a line is dropped and the rest is kept with its spaces. A missing
    // journal fails the first read and gives an empty list.
    for (std::string time, call; file >> time >> std::ws && std::getline(file, call);)
        calls.push_back(call);
    return calls;
}

Lines sandbox::callsOf(const std::string& name) {
    Lines calls;
    for (const std::string& call : journal()) {
        // The dot keeps a name from matching a longer one that begins with it. For "Flurry" seven
        // characters go, which leaves the bare call.
        if (call.starts_with(name + '.'))
            calls.push_back(call.substr(name.size() + 1));
    }
    return calls;
}

void sandbox::clearJournal() {
    std::filesystem::remove(journalPath());
}

void sandbox::failNext(const std::string& name) {
    steer(name, "FAILURE");
}

void sandbox::cancelNext(const std::string& name) {
    steer(name, "CANCELLED");
}

void sandbox::succeedNext(const std::string& name) {
    steer(name, "SUCCESS");
}

void sandbox::pressNext(const std::string& button) {
    jni::callStatic("qel/sandbox/Dialog", "steer", button);
}

SandboxTest::SandboxTest() {
    engine::Clock::makeVirtual();
    qel::Thread::recordMainThreadId();
}

void SandboxTest::settle() {
    ASSERT_TRUE(deliverEventsUntilIdle());
}

void SandboxTest::passTime(std::chrono::milliseconds time) {
    settle();
    for (; time.count() > 0; time -= kTimeStep) {
        // The last step may be shorter: 250 ms pass as 100, 100 and 50.
        const std::chrono::milliseconds step = std::min(time, kTimeStep);
        device().passTime(step);
        engine::Scheduler::getInstance().update(std::chrono::duration<float>(step).count());
        settle();
    }
}

void SandboxTest::inEarlierLaunch(const std::function<void()>& steps) {
    // This style starts the test anew in a child, which inherits the variable and so cannot overwrite it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv(kSharedDataVariable, dataDir().c_str(), 0);
    const auto launch = [&] {
        // The child leaves through std::exit, which does not destroy the fixture, so the folder of
        // its own goes here.
        std::filesystem::remove_all(dataDir());
        device().boot({.dataDir = std::getenv(kSharedDataVariable), .headless = true, .checkJni = true});
        steps();
        // The exit code is what carries a failed expectation in the steps back to the parent.
        std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    EXPECT_EXIT(launch(), testing::ExitedWithCode(EXIT_SUCCESS), "");
    unsetenv(kSharedDataVariable);
    // The stored switches were read before that launch wrote them.
    device().boot({.dataDir = dataDir(), .headless = true, .checkJni = true});
}

void SandboxTest::listenTo(qel::WEventDispatcher& dispatcher, std::initializer_list<std::string_view> types) {
    for (const std::string_view type : types)
        dispatcher.addEventListener(type, &m_heard,
                                    [this](const qel::WEvent& event) { m_heard.push_back(event.type); });
}

} // namespace test
