/*
 * Exercises the helpers for plain files, text, dates, settings, addresses and XML, mostly at their
 * edges. The file tests work in a temporary folder, and a limit on file size plays the full disk.
 * The other tests feed in short texts or numbers, some of them from tables. Several also check
 * that a failed call leaves the caller's variable as it was.
 */
#include "framework/core/util/CommonUtils.h"
#include "framework/core/util/Conf.h"
#include "framework/core/util/IPUtil.h"
#include "framework/core/util/XmlUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <tinyxml.h>

#include <csignal>

namespace {

using namespace std::string_literals;
using qel::CommonUtils;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Strings = std::vector<std::string>;

class PlainFilesTest : public testing::Test {
protected:
    [[nodiscard]] std::string at(const std::string& name) const { return m_folder.path() / name; }

    test::TempDir m_folder;
};

/// Lets files grow to that many bytes only, as a full disk would.
class DiskLimit {
public:
    // A write beyond the limit also raises SIGXFSZ, which by default ends the process; once that
    // is ignored, the write just fails with an error. Only the soft limit is lowered, since
    // raising a hard limit again would need privileges.
    explicit DiskLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

TEST_F(PlainFilesTest, ASaveThatFailsAtAnyByteLeavesTheOldFileWholeAndNoLitter) {
    const std::string content(10'000, 'n');
    const std::string source = m_folder.write("source", content);
    const std::string save = m_folder.write("saves/save", "old");
    // The steps run from 0 to 99 * 101 = 9999, so in the last round a single byte of the 10000
    // finds no room.
    for (rlim_t room = 0; room < content.size(); room += 101) {
        bool saved = false;
        {
            // The limit holds for the whole process, so its scope ends before the checks, whose
            // report may itself go to a file.
            const DiskLimit full(room);
            // copyFile() gets its turn because writeFile() is expected to fail; a success of
            // either one fails the round.
            saved = CommonUtils::writeFile(save, content) || CommonUtils::copyFile(source, save);
        }
        ASSERT_FALSE(saved) << room;
        ASSERT_EQ(test::readFile(save), "old") << room;
    }
    EXPECT_FALSE(CommonUtils::writeFile(at("saves"), content));
    EXPECT_FALSE(CommonUtils::copyFile(at("missing"), save));

    // A partly written file left by one of the failed attempts would turn up in this list.
    Strings files;
    ASSERT_TRUE(CommonUtils::traverseDir(m_folder.path(), files));
    EXPECT_THAT(files, UnorderedElementsAre(source, save));
}

TEST_F(PlainFilesTest, WritingAndCopyingCreateTheDirectoriesOnTheWay) {
    // The zero bytes would cut the content short if it were handled as a C string.
    const std::string large = std::string(4 * 1024 * 1024, '\0') + "tail";
    ASSERT_TRUE(CommonUtils::writeFile(at("a/b/large"), large));
    ASSERT_TRUE(CommonUtils::copyFile(at("a/b/large"), at("c/copy")));
    EXPECT_TRUE(CommonUtils::readFile(at("c/copy")) == large);

    // Only the part before the last slash is created, so file itself is not. In the last call that
    // part includes below, which cannot be made under the plain file c/copy.
    EXPECT_TRUE(CommonUtils::mkdir(at("d/e/file")));
    EXPECT_TRUE(CommonUtils::isDirExist(at("d/e")));
    EXPECT_FALSE(CommonUtils::isDirExist(at("d/e/file")));
    EXPECT_FALSE(CommonUtils::mkdir(at("c/copy/below/")));
}

TEST_F(PlainFilesTest, AWalkCountsVisibleFilesOnly) {
    m_folder.write("a", "123");
    m_folder.write("deep/er/b", "45");
    m_folder.write(".hidden/c", "6789");
    std::filesystem::create_symlink("nowhere", at("dangling"));
    // 3 + 2 = 5: the 4 bytes in the hidden folder do not count, and the dangling link neither adds
    // to the sum nor stops the walk.
    EXPECT_EQ(CommonUtils::getDirSize(m_folder.path()), 5);
    EXPECT_EQ(CommonUtils::getDirSize(at("missing")), 0);
}

TEST_F(PlainFilesTest, ReadsStayInsideTheFile) {
    const std::string path = m_folder.write("digits", "0123456789");
    std::string three(3, ' ');
    // 7 + 3 = 10 ends exactly with the file. 8 + 3 goes beyond it, so this form fails and leaves
    // the string alone, while the form with a count returns what is left.
    EXPECT_TRUE(CommonUtils::preadFile(path, 7, three));
    EXPECT_EQ(three, "789");
    EXPECT_FALSE(CommonUtils::preadFile(path, 8, three));
    EXPECT_EQ(CommonUtils::preadFile(path, 2, 2), "23");
    // Adding this count to the offset would overflow, so it has to be cut to the 2 bytes that
    // remain.
    EXPECT_EQ(CommonUtils::preadFile(path, 8, INT64_MAX), "89");
    EXPECT_EQ(CommonUtils::preadFile(path, 8, CommonUtils::kToEnd), "89");
    EXPECT_EQ(CommonUtils::preadFile(path, 10, 1), std::nullopt);
    EXPECT_EQ(CommonUtils::preadFile(path, -1, 1), std::nullopt);

    // An empty file is read with success as an empty text, whereas an offset at the end of a file
    // gives no value.
    EXPECT_EQ(CommonUtils::readFile(m_folder.write("empty", "")), "");
    EXPECT_FALSE(CommonUtils::readFile(m_folder.path(), three));
    EXPECT_EQ(three, "789");
}

TEST(TextTest, SplittingKeepsEmptyPiecesButTheLast) {
    // The separator is both characters together, so a lone comma stays a piece. An empty piece at
    // the end is dropped even without skipEmpty, but one at the start or in the middle is kept.
    const std::tuple<std::string, bool, Strings> cases[] = {
        {"a, , b", false, {"a", "", "b"}}, {"a, , b", true, {"a", "b"}}, {"a, b, ", false, {"a", "b"}},
        {", a", false, {"", "a"}},         {",", false, {","}},          {"", false, {}},
    };
    for (const auto& [text, skipEmpty, expected] : cases) {
        Strings pieces;
        CommonUtils::splitString(text, ", ", skipEmpty, pieces);
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST(TextTest, LinesComeWithoutTheEmptyOnesAndOnlyAsciiChangesCase) {
    // A lone carriage return ends a line too. The line of one space is not empty when it is read,
    // so it arrives, and trim() then makes it "". The signs @ and [ stand right beside A and Z in
    // ASCII, and the bytes of Ä lie outside it. Returning false at "stop" ends the reading before
    // "unread".
    Strings lines;
    EXPECT_FALSE(
        CommonUtils::readLinesFromContent("\r\n \tÄpfel AZ@[\f\r\n\r\n \rstop\nunread", [&](std::string& line) {
            CommonUtils::trim(line);
            CommonUtils::toLowerCase(line);
            return lines.emplace_back(line) != "stop";
        }));
    EXPECT_THAT(lines, ElementsAre("Äpfel az@[", "", "stop"));
}

TEST(TextTest, AnAddressMustMatchAsAWhole) {
    EXPECT_TRUE(CommonUtils::isValidEmail("jo.ann+dice@mail.example.de"));
    for (const std::string& text : Strings{"a@b.c", "a@b.abcdefg", "a b@c.de", "@c.de", "a@c.de\n", "a@c.de\0junk"s})
        EXPECT_FALSE(CommonUtils::isValidEmail(text)) << text;
}

TEST(DateTest, CountsLocalCalendarDaysHoweverLongTheyAre) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    constexpr std::time_t kMidnight = 1774738800; // 29 March 2026, a day of 23 hours
    constexpr std::time_t kHour = 3600;
    EXPECT_EQ(CommonUtils::datediff(kMidnight + 60, kMidnight - 60), 1);
    // The clock jumps from 2 to 3 that night, so 22 hours after midnight it is 23:00 and 23 hours
    // after it is the next midnight. Dividing the seconds by 86400 would give 0 there. 23 + 24 =
    // 47 hours reach the midnight after that, and the result is negative because the first time is
    // the earlier one.
    EXPECT_EQ(CommonUtils::datediff(kMidnight + 22 * kHour, kMidnight), 0);
    EXPECT_EQ(CommonUtils::datediff(kMidnight + 23 * kHour, kMidnight), 1);
    EXPECT_EQ(CommonUtils::datediff(kMidnight, kMidnight + 47 * kHour), -2);
}

TEST(ConfTest, ReadsSectionsUpToTheFirstFaultyLine) {
    const test::LogCapture log;
    qel::Conf conf;
    EXPECT_FALSE(conf.loadContent("; note\n\n[ dice ] x\ncount = 4\ncount = 5 = five\nodds=0.25\nkey =\nlate = 1"));
    EXPECT_EQ(log.text(), "error:Conf::loadConfig, error in line 6 : 'key ='\n");

    int count = 0;
    float odds = 0;
    // What was read before the faulty line stays usable although loading has failed. The spaces
    // around the section's name and the text behind its bracket do not matter, and the later count
    // replaces the earlier one.
    EXPECT_TRUE(conf.getInt("dice", "count", count) && conf.getFloat("dice", "odds", odds));
    // This key stands behind the faulty line, so it was not read, and count keeps its 5.
    EXPECT_FALSE(conf.getInt("dice", "late", count));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(odds, 0.25f);
    EXPECT_FALSE(conf.loadContent("[open"));
}

TEST(IPUtilTest, KnowsTheEdgesOfThePrivateNetworks) {
    for (const char* address : {"10.255.0.1", "172.16.0.0", "172.31.255.255", "192.168.1.1"})
        EXPECT_TRUE(qel::IPUtil::isPrivateIp(address)) << address;
    for (const char* address : {"11.0.0.0", "172.15.255.255", "172.32.0.0", "192.169.0.0", "127.0.0.1", "10.1"})
        EXPECT_FALSE(qel::IPUtil::isPrivateIp(address)) << address;
}

TEST(XmlUtilsTest, ReadsTheFirstChildOfAName) {
    TiXmlDocument document;
    document.Parse("<a><n>12</n><n>13</n><empty/></a>");
    int number = 0;
    bool flag = false;
    EXPECT_TRUE(qel::XmlUtils::getFirstChildElementInt(document.RootElement(), "n", number));
    // The text 12 is read as true, so a flag need not be written as 1.
    EXPECT_TRUE(qel::XmlUtils::getFirstChildElementBool(document.RootElement(), "n", flag) && flag);
    // An element without text fails like a missing one and leaves number at 12.
    EXPECT_FALSE(qel::XmlUtils::getFirstChildElementInt(document.RootElement(), "empty", number));
    EXPECT_EQ(qel::XmlUtils::getFirstChildElementText(document.RootElement(), "missing"), nullptr);
    EXPECT_EQ(number, 12);
}

} // namespace
