/*
 * Checks that a virtual clock starts at the given time and moves by exactly what it is advanced.
 */
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

using engine::Clock;
using namespace std::chrono_literals;

TEST(Clock, VirtualTimeMovesOnlyWhenAdvanced) {
    Clock::makeVirtual(1000s);
    const auto start = Clock::upTime();

    Clock::advance(90s);

    EXPECT_EQ(Clock::upTime() - start, 90s);
    EXPECT_EQ(Clock::wallTime(), 1090s);
}
