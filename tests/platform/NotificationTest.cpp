/*
 * Checks local reminders and server pushes under a controlled clock. The reminder tests fix time
 * zone and time of day, schedule a series and compare the delays journaled. The push tests run a
 * loopback server as the gate: the device polls it, each string in the returned array is decoded
 * into a registered protocol, and the processor for its type collects the text. Initializing and
 * settling must come before a poll, because the address polled contains the device token.
 */
#include "framework/core/streams/Processor.h"
#include "framework/core/streams/Record.h"
#include "framework/core/threads/Thread.h"
#include "framework/platform/notifications/LocalNotification.h"
#include "framework/platform/notifications/PushNotification.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SandboxTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace qel;
using namespace std::chrono_literals;
using namespace test;
using namespace testing;

class ReminderTest : public SandboxTest {
protected:
    // In POSIX notation "<+02>-2" is a zone two hours ahead of UTC, hence the subtraction of 2h: a
    // local time of 21:30 sets the clock to 19:30 UTC. Without tzset the C library might go on
    // using the old zone.
    static Lines seriesAt(std::chrono::minutes localTime, int64_t firstDelay, bool withFirst) {
        setenv("TZ", "<+02>-2", 1);
        tzset();
        engine::Clock::makeVirtual(std::chrono::days(20000) + localTime - 2h);
        sandbox::clearJournal();
        LocalNotification::scheduleNotifications(firstDelay, withFirst, {"Play!"}, "", 100, "ding.mp3");
        return sandbox::callsOf("LocalNotification");
    }

    static std::string reminder(int id, std::chrono::seconds delay) {
        return fmt::format(R"(scheduleNotification({}, "Tumblevex", "Tumblevex", "Play!", {}, "ding.mp3"))", id,
                           delay.count());
    }
};

// The delay of 1800 seconds from 21:30 leads to 22:00, the one reminder left today. Next comes
// 08:00 tomorrow, 10.5 hours away. Four a day for thirty days plus today's one make 121, with
// consecutive ids from 100 to 220.
TEST_F(ReminderTest, ASeriesCoversWhatIsLeftOfTodayAndThirtyMoreDays) {
    const Lines series = seriesAt(21h + 30min, 1800, false);
    ASSERT_THAT(series, SizeIs(121));
    EXPECT_EQ(series[0], reminder(100, 30min));
    EXPECT_EQ(series[1], reminder(101, 10h + 30min));
    EXPECT_EQ(series[120], reminder(220, 30 * 24h + 30min));
}

// The first reminder after 1200 seconds is due at 21:50, exactly ten minutes before 22:00, so the
// daily one stays. One second later the gap is too small: 22:00 is dropped and 08:00 tomorrow
// follows directly.
TEST_F(ReminderTest, DailyRemindersKeepTenMinutesFromTheFirst) {
    EXPECT_EQ(seriesAt(21h + 30min, 1200, true)[1], reminder(101, 30min));

    const Lines series = seriesAt(21h + 30min, 1201, true);
    EXPECT_EQ(series[0], reminder(100, 1201s));
    EXPECT_EQ(series[1], reminder(101, 10h + 30min));
}

// The delay of five billion seconds does not fit into 32 bits and must arrive unchanged. The
// series has no messages and leaves no line, and becoming active cancels what is pending.
TEST_F(ReminderTest, SingleRemindersAndCancellingReachTheDeviceButASeriesWithoutMessagesDoesNot) {
    LocalNotification::scheduleAndroidNotification(5'000'000'000, "A", "B", "Your turn", 7, "ding.mp3");
    LocalNotification::scheduleNotifications(60, true, {}, "", 100, "ding.mp3");
    LocalNotification::onAppDidBecomeActive();

    EXPECT_THAT(sandbox::callsOf("LocalNotification"),
                ElementsAre(R"(scheduleNotification(7, "A", "B", "Your turn", 5000000000, "ding.mp3"))",
                            "cancelAllNotifications()"));
}

struct Greeting : Record<Greeting, Protocol> {
    using Record::Record;

    std::string text;

    static void fields(auto& self, auto&& field) { field("text", self.text); }
};

struct GreetingProcessor : Processor {
    // Mutable because process is const in the base class but has to record what it receives.
    mutable Lines texts;

    void process(const Protocol& protocol) const override {
        // Polling may happen elsewhere, but a processor must be called on the main thread.
        EXPECT_TRUE(Thread::isInMainThread());
        // The unchecked cast holds because both types registered by PushTest create a Greeting.
        texts.push_back(static_cast<const Greeting&>(protocol).text);
    }
};

class PushTest : public SandboxTest {
protected:
    // Types 1 and 2 can both be decoded, but just type 1 gets a processor. Type 2 thereby reaches
    // the error for a protocol that nobody handles.
    PushTest() {
        for (const int type : {1, 2})
            Protocol::registerProtocol(type,
                                       []() -> std::unique_ptr<Protocol> { return std::make_unique<Greeting>(0); });
        Processor::registerProcessor(1, greetings);
    }

    /// Has the gate answer the device's next poll with that body.
    void poll(const std::string& body) {
        // std::size counts the terminating zero of the literal, so one is taken off: seven
        // characters go, and the address remains without its scheme.
        device().setGate(gate.url().substr(std::size("http://") - 1));
        gate.serve("/push/" + push.deviceToken, {body});
        passTime(1s);
    }

    void start() {
        push.init();
        settle();
    }

    PushNotification& push = PushNotification::getInstance();
    std::shared_ptr<GreetingProcessor> greetings = std::make_shared<GreetingProcessor>();
    LoopbackServer gate;
};

TEST_F(PushTest, TheDeviceTokenIsAnnouncedAndStaysTheSameAcrossARestart) {
    inEarlierLaunch([&] {
        start();
        // The token passes from the earlier launch to this one through a file in the data
        // directory.
        std::ofstream(device().dataDir() / "earlier-token") << push.deviceToken;
    });
    listenTo(push, {kEventTypeOnGetDeviceToken});
    start();

    std::string earlierToken;
    std::ifstream(dataDir() / "earlier-token") >> earlierToken;
    // The length check also keeps two empty strings from passing as the same token.
    EXPECT_THAT(push.deviceToken, AllOf(SizeIs(32), earlierToken));
    EXPECT_THAT(heard(), SizeIs(1));
}

TEST_F(PushTest, TheServersPushesReachTheirProcessorInOrderUnlessLost) {
    start();
    sandbox::failNext("ParsePushReceiver");
    poll(R"(["{\"type\": 1, \"text\": \"lost\"}", "{\"type\": 1,\n\"text\": \"caf\u00e9 \\\" 🎲\"}"])");
    poll("[]");
    poll(R"([ "{\"type\": 1, \"text\": \"later\"}" ])");

    EXPECT_THAT(greetings->texts, ElementsAre("café \" 🎲", "later"));
}

TEST_F(PushTest, PollingOutlastsAMissingGateAndWhatCannotBeUsed) {
    start();
    // No gate has been set yet, so polling has to survive two seconds without one before the
    // unusable bodies follow.
    passTime(2s);
    for (const char* body : {"", "<html>", "[7]", R"(["cut off)", R"(["\u12)"})
        poll(body);
    // Capturing starts after the unusable bodies, so whatever they log is not part of the
    // expectation.
    const LogCapture log;
    // "junk" and the unregistered type 9 give the two decoding errors, type 2 gives the one about
    // the processor, and the valid push behind them is still delivered.
    poll(R"(["junk", "{\"type\": 9}", "{\"type\": 2}", "{\"type\": 1, \"text\": \"hello\"}"])");

    EXPECT_THAT(greetings->texts, ElementsAre("hello"));
    EXPECT_EQ(log.text(), "error:PushNotification::onNotify, Fail to decode the the protocol!\n"
                          "error:PushNotification::onNotify, Fail to decode the the protocol!\n"
                          "error:Fail to find processor for protocol 2\n");
}

} // namespace
