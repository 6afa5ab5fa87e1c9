/*
 * Checks that a QuietLog keeps engine::log off standard error, writes it all to a file, and
 * repeats the end of it on request.
 */
#include "host/QuietLog.h"
#include "engine/base/Log.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(QuietLogTest, KeepsTheLogInItsFileAndTellsItsEndWithARunOfARepeatedLineAsOne) {
    const test::TempDir folder;
    const auto file = folder.path() / "quiet.log";
    constexpr auto kFailure = "tour.script:7: await Announcement.csb: Announcement.csb did not show within 60 s";
    testing::internal::CaptureStderr();
    {
        // The block sets how long the log is diverted: "after", logged once this object is gone,
        // reaches standard error again and not the file.
        const host::QuietLog quiet(file);
        engine::log("info:first");
        for (int line = 0; line < 25; ++line)
            engine::log("info:line {}", line);
        for (int line = 0; line < 19; ++line)
            engine::log("info:GetServerListTask::execute");
        engine::log(kFailure);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // Reading the captured text ended the first capture, so a new one must start before the
        // last lines are told.
        testing::internal::CaptureStderr();
        quiet.tellLastLines("The tour stopped");
    }
    engine::log("after");
    const std::string told = testing::internal::GetCapturedStderr();

    EXPECT_THAT(told, StartsWith("The tour stopped; the whole log is in " + file.string() + ", and it ends:\n"));
    EXPECT_THAT(told, EndsWith(fmt::format(
                          "  info:line 24\n  info:GetServerListTask::execute (19 times)\n  {}\nafter\n", kFailure)));
    EXPECT_THAT(told, HasSubstr("  info:line 7\n"));
    EXPECT_THAT(told, Not(HasSubstr("info:line 6\n")));
    const std::string kept = test::readFile(file);
    EXPECT_THAT(kept, StartsWith("info:first\ninfo:line 0\n"));
    EXPECT_THAT(kept, EndsWith(fmt::format("info:GetServerListTask::execute\n{}\n", kFailure)));
    // The file keeps repeats apart: 1 + 25 + 19 + 1 = 46 lines.
    EXPECT_EQ(std::count(kept.begin(), kept.end(), '\n'), 46);
}

} // namespace
