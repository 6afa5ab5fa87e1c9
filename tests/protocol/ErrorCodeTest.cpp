#include "Classes/protocol/ErrorCode.h"

#include "framework/core/config/Localization.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorCode, NamesKeepTheServersSpelling) {
    EXPECT_EQ(ErrorCode::getName(-1), "RESPONSE_FAILED");
    EXPECT_EQ(ErrorCode::getName(20021), "FRIEND_SELT");
    EXPECT_EQ(ErrorCode::getName(20033), "LIVE_GAMBLING_PLAY_REPEAT");
    EXPECT_EQ(ErrorCode::getName(20034), "UNKNOWN_ERROR");
}

TEST(ErrorCode, TextsAreThoseOfTheFirstUseOrTheirDefaults) {
    const test::TempDir folder;
    const auto load = [&](const char* name, const char* content) {
        return qel::Localization::getInstance().parseLocalizedStringFile(folder.write(name, content));
    };
    ASSERT_TRUE(load("first.strings", R"("ErrorCode.COMMON_TOKEN" = "Log in again";)"));
    const ErrorCode& errors = ErrorCode::getInstance();
    ASSERT_TRUE(load("later.strings", R"("ErrorCode.COMMON_TOKEN" = "Too late";)"));

    EXPECT_EQ(errors.getDesc(10003), "Log in again");
    EXPECT_EQ(errors.getDesc(0), "Error code: 0");
    EXPECT_EQ(errors.getDesc(-2), "Unknown error!");
}

} // namespace
