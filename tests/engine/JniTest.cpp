/*
 * Calls standard Java classes from C++ to check that values keep their meaning in both directions,
 * from text and numbers to arrays, lists and maps. Most checks let Java describe what it received.
 * Failed calls must log, return an empty value and leave the thread able to call again.
 */
#include "engine/jni/Jni.h"
#include "tests/support/DeviceTest.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using JniTest = test::DeviceTest;
using JavaString = jni::Object<"java/lang/String">;

// Boxing makes the value a Java object, and String.valueOf turns that into text on the Java side,
// so a faulty conversion shows in the answer.
std::string describe(const auto& value) {
    return jni::callStatic<std::string>("java/lang/String", "valueOf", jni::box(value));
}

TEST_F(JniTest, TextSurvivesTheRoundTrip) {
    // The dice lie outside the 16-bit range and the last text holds a zero byte; JNI's modified
    // UTF-8 encodes both differently from plain UTF-8.
    for (const std::string& text : {""s, "plain"s, "Grüße 🎲"s, "a\0b"s})
        EXPECT_EQ(JavaString::create(text).call<std::string>("toString"), text);
    EXPECT_EQ(JavaString::create("🎲").call<int>("codePointAt", 0), 0x1F3B2);
    EXPECT_EQ(describe("a\xFFz\xF0"s), "a\uFFFDz\uFFFD");
    // Java keeps the dice as two UTF-16 units. Cutting off the first leaves half a pair, which has
    // no UTF-8 form and is replaced.
    EXPECT_EQ(JavaString::create("🎲").call<std::string>("substring", 1), "\uFFFD");
}

TEST_F(JniTest, NumbersArraysAndCollectionsCross) {
    constexpr int64_t kBig = int64_t{1} << 40;
    EXPECT_EQ(jni::callStatic<int64_t>("java/lang/Math", "abs", -kBig), kBig);
    EXPECT_EQ(jni::callStatic<float>("java/lang/Math", "max", 1.5F, 2.5F), 2.5F);
    EXPECT_EQ(jni::callStatic<std::string>("java/util/Arrays", "toString", std::vector{1, 2}), "[1, 2]");
    // Java fills the added place with 0.
    EXPECT_EQ(jni::callStatic<std::vector<int64_t>>("java/util/Arrays", "copyOf", std::vector{kBig}, 2),
              (std::vector<int64_t>{kBig, 0}));
    EXPECT_THAT(JavaString::create("a,b").call<std::vector<std::string>>("split", ","), testing::ElementsAre("a", "b"));
    EXPECT_EQ(describe(std::map<int, std::string>{{1, "one"}}), "{1=one}");
    EXPECT_EQ(describe(std::optional<std::string>()), "null");

    const jni::List<std::string> many{std::vector<std::string>(1000, "x")};
    EXPECT_EQ(jni::callStatic<jni::List<std::string>>("java/util/Collections", "unmodifiableList", many).items,
              many.items);
}

TEST_F(JniTest, WhatIsMissingOrThrowsGivesAnEmptyResult) {
    const test::LogCapture log;
    EXPECT_FALSE(jni::callStatic<bool>("qel/NoSuchClass", "anything"));
    EXPECT_EQ(jni::callStatic<int>("java/lang/Math", "noSuchMethod", true), 0);
    EXPECT_EQ(jni::callStatic<int>("java/lang/Integer", "parseInt", "not a number"), 0);
    EXPECT_EQ(jni::callStatic<std::string>("java/lang/System", "getProperty", "unset"), "");
    EXPECT_THAT(log.text(), HasSubstr("java/lang/Math.noSuchMethod(Z)I"));
    // An exception left pending by the failed parse would spoil this call.
    EXPECT_EQ(jni::callStatic<int>("java/lang/Integer", "parseInt", "7"), 7);
}

// The check of every call reports the local references that pile up, and the tests fail on that report.
TEST_F(JniTest, CallsFromAThreadThatNeverReturnsToJavaLeaveNoReferencesBehind) {
    constexpr int kCalls = 500;
    int answered = 0;
    for (int call = 0; call < kCalls; ++call)
        answered += describe(call) == fmt::format("{}", call) ? 1 : 0;
    EXPECT_EQ(answered, kCalls);
}

TEST_F(JniTest, AnyThreadMayCall) {
    std::string answer;
    // A new native thread is unknown to the Java machine and has to be attached before it can
    // call.
    std::thread([&] { answer = describe(5); }).join();
    EXPECT_EQ(answer, "5");
}

} // namespace
