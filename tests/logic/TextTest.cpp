/*
 * Checks the text helpers with tables of input and expected output: filling formats, wording of
 * time spans, wildcard matching and splitting of paths. Each case stands alone and nothing is
 * shared between the tests.
 */
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/text/Localize.h"
#include "Classes/logic/text/StringUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(Texts, OnlyTheConversionsThatMatchTheArgumentsAreFilled) {
    // A conversion that does not fit the next argument stays as it is and uses nothing up, so in
    // the fourth case %s is left and %d still gets the 7. The filled-in "%d" is not expanded
    // again, and an excessive width is refused.
    const std::map<std::string, std::string> cases = {
        {"%d on %s", "7 on %d"},    {"%03d%% by %s", "007% by %d"}, {"%lld, %s and %s", "7, %d and %s"},
        {"%s%n%x %d", "%s%n%x 7"},  {"%999999999d", "%999999999d"}, {"100% sure: %d", "100% sure: 7"},
        {"ends in %", "ends in %"}, {"ends in %0l", "ends in %0l"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(formatText(format, {7, "%d"}), expected);
}

TEST(Texts, AgesRoundDownToTheirLargestUnit) {
    const std::map<int, std::string> cases = {{-5, "less than a minute ago"}, {59, "less than a minute ago"},
                                              {60, "1 minutes ago"},          {3599, "59 minutes ago"},
                                              {86399, "23 hours ago"},        {86400, "1 days ago"}};
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(GameUtil::getTimeDifference(seconds), expected);
    // Hours run on past a day: 90061 seconds are 25 hours, 1 minute and 1 second.
    EXPECT_EQ(GameUtil::getTimeLeft(25 * 3600 + 61), "25:01:01");
}

TEST(Texts, AStarStandsForAnyRunOfCharacters) {
    // In the first case the star must give up the first "bc" and try again further on, or the text
    // would not match to its end.
    const std::vector<std::tuple<const char*, const char*, bool>> cases = {
        {"abcbc", "a*bc", true}, {"aaab", "*aab", true},  {"a", "a**", true},   {"", "*", true},
        {"a*c", "a*c", true},    {"abcb", "a*bc", false}, {"ABC", "a*", false}, {"a", "", false}};
    for (const auto& [text, pattern, matches] : cases)
        EXPECT_EQ(StringUtil::Match(text, pattern, false), matches) << text << " against " << pattern;
    EXPECT_TRUE(StringUtil::Match("ABC", "a*", true));
}

TEST(Texts, APathSplitsAtItsLastSlashOfEitherKind) {
    std::string name;
    std::string directory;
    // The directory keeps its slash at the end, and the backslash comes out as a forward one.
    StringUtil::SplitPath("a/b\\c.png", name, directory);
    EXPECT_EQ(directory + "|" + name, "a/b/|c.png");
    // The strings are used again on purpose: a path without a slash must empty the old directory.
    StringUtil::SplitPath("c.png", name, directory);
    EXPECT_EQ(directory + "|" + name, "|c.png");
}

} // namespace
