/*
 * Changes, adds and removes environment variables, then checks that startFresh() brings back those
 * of the launch, along with the time zone that the C library derives from them.
 */
#include "tests/support/FreshStart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

long localOffset() {
    const std::time_t noon = 1774785600; // 29 March 2026, 12:00 UTC
    std::tm local{};
    localtime_r(&noon, &local);
    return local.tm_gmtoff;
}

TEST(FreshStart, TheNextTestMeetsTheVariablesAndTimeZoneOfTheLaunch) {
    const auto path = variable("PATH");
    const auto zone = variable("TZ");
    const long offset = localOffset();

    // POSIX counts these offsets westwards, so "-1:30" means 90 minutes east, or 5400 seconds.
    // Where that is already the local offset the other zone is taken, so the change is a real one.
    setenv("TZ", offset == 5400 ? "<+0230>-2:30" : "<+0130>-1:30", 1);
    tzset();
    setenv("SDL_AUDIODRIVER_OF_A_TEST", "none", 1);
    unsetenv("PATH");
    test::startFresh();

    EXPECT_EQ(variable("SDL_AUDIODRIVER_OF_A_TEST"), std::nullopt);
    EXPECT_EQ(variable("PATH"), path);
    EXPECT_EQ(variable("TZ"), zone);
    EXPECT_EQ(localOffset(), offset);
}

} // namespace
