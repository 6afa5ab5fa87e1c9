/*
 * Starts the whole program as a process of its own, with options, script files or lines on its
 * standard input, and judges it from outside by its answers, its log, its exit code and the files
 * it leaves. Program is one bare run, while Phone keeps a game going over a data folder and can
 * restart it. A log or an exit code is read after finish. An answer to a wait shows that the game
 * is up, which tests with two processes need before they start the second.
 */
#include "tests/support/Journey.h"

#include <gmock/gmock.h>

namespace {

using test::Program;
using testing::HasSubstr;
using testing::Not;

TEST(ProgramTest, BadOptionsAreNamed) {
    // Each pair holds the arguments and the text that the log must name. The last case puts a game
    // option before the word server, and it is the option that must be named.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fast"}, "--fast"},
        {{"--size", "640"}, "--size"},
        {{"--size", "0x0"}, "--size"},
        {{"--seed", "-1"}, "--seed"},
        {{"--gate", "nowhere"}, "--gate"},
        {{"--script", "/no/such.script"}, "/no/such.script"},
        {{"--script", "-", "--data", "/proc/none"}, "/proc/none"},
        {{"server", "--port", "70000"}, "--port"},
        {{"--headless", "server"}, "--headless"},
    };
    for (const auto& [arguments, culprit] : cases) {
        Program program(arguments);
        // Either failure code will do, since the cases range from an option that cannot be parsed
        // to a folder that cannot be used.
        EXPECT_THAT(program.finish(), testing::AnyOf(1, 2)) << culprit;
        EXPECT_THAT(program.log(), HasSubstr(culprit));
    }
}

TEST(ProgramTest, AnErrorEndsAScriptFileButNotStandardInput) {
    const test::TempDir folder;
    Program fromFile({"--script", folder.write("bad.script", "# A comment\n\nwait 0\njump\nwait 0\n")});
    EXPECT_EQ(fromFile.readLine(), "ok");
    EXPECT_EQ(fromFile.readLine(), "error: unknown command 'jump'");
    EXPECT_EQ(fromFile.readLine(), std::nullopt);
    EXPECT_EQ(fromFile.finish(), 1);
    EXPECT_THAT(fromFile.log(), HasSubstr("bad.script:4: jump: unknown command 'jump'"));

    Program fromInput({"--script", "-"});
    // Both lines go in at once, so the second is already waiting when the first fails, and it must
    // still be answered.
    fromInput.writeLine("jump\nwait 0");
    EXPECT_EQ(fromInput.readLine(), "error: unknown command 'jump'");
    EXPECT_EQ(fromInput.readLine(), "ok");
    EXPECT_EQ(fromInput.finish(), 0);
}

TEST(ProgramTest, ADataFolderServesOneGameAtATime) {
    test::Phone phone;
    // The answer proves that the first game is running and holds the folder before the second one
    // tries it.
    phone.wait(0);
    Program second({"--script", "-", "--data", phone.dataDir()});
    EXPECT_EQ(second.finish(), 1);
    EXPECT_THAT(second.log(), HasSubstr("is in use"));
    // A killed game cannot tidy up after itself, so its claim on the folder must not outlive it.
    phone.killAndRestart().wait(0);
}

TEST(ProgramTest, AnEmptyDatabaseStopsTheServerAndTheGameWithItsName) {
    const test::TempDir folder;
    const auto file = folder.write("server/server.db", "");
    // The first list spells out its type so that the loop can deduce the type of the bare one
    // after it.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"server", "--data", folder.path()}, {"--script", "-", "--data", folder.path()}}) {
        Program program(arguments);
        EXPECT_EQ(program.finish(), 1) << arguments.front();
        EXPECT_THAT(program.log(), HasSubstr(file.string() + " is empty")) << arguments.front();
    }
}

TEST(ProgramTest, VirtualTimeDoesNotGoBackAcrossARestart) {
    test::Phone phone;
    // Each call restarts the game before it reads the file, so the two calls below compare the
    // time across a further restart.
    const auto reached = [&] { return std::stoll(test::readFile(phone.restart().dataDir() / "virtual-time")); };
    phone.background().wait(600);
    const auto first = reached();
    EXPECT_GE(reached(), first);
}

TEST(ProgramTest, SeveralGamesShareAServerProcess) {
    // Declared before the phones, so that it is destroyed after the games that use it.
    const test::SharedServer server;
    test::Phone first({.server = &server});
    test::Phone second({.height = 852, .server = &server});
    first.wait(0.1);
    second.wait(0.1);
    // A game's own server would keep its database in this folder, as server/server.db in the test
    // above.
    EXPECT_FALSE(std::filesystem::exists(first.dataDir() / "server"));
}

/// The lines of a log, but for the Java machine's note of the options that the tests give it.
std::vector<std::string> linesOf(const std::string& log) {
    std::vector<std::string> lines;
    // Text after the last newline is dropped: "a\nb" gives only "a".
    for (size_t start = 0, end = 0; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
        if (const std::string line = log.substr(start, end - start); !line.starts_with("Picked up JAVA_TOOL_OPTIONS"))
            lines.push_back(line);
    return lines;
}

TEST(ProgramTest, WithoutADisplayTheTourPlaysAndSaysNothingButWhereItsScreenshotsAre) {
    constexpr std::string_view kLead = "The tour's screenshots are in ";
    const test::TempDir empty;
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"--data", empty.path()}}) {
        Program program(arguments);
        EXPECT_EQ(program.readLine(), std::nullopt) << "the driver's answers";
        ASSERT_EQ(program.finish(), 0) << program.log();
        const auto lines = linesOf(program.log());
        // Stops the test here on a wrong count, since the lines are indexed below.
        ASSERT_EQ(lines.size(), 2) << program.log();
        EXPECT_EQ(lines[0], "There is no display, so the game plays its tour without a window.");
        ASSERT_TRUE(lines[1].starts_with(kLead)) << lines[1];
        const std::filesystem::path folder = lines[1].substr(kLead.size());
        EXPECT_TRUE(std::filesystem::exists(folder / "01-title.png"));
        const std::string log = test::readFile(folder / "tour.log");
        EXPECT_THAT(log, HasSubstr("info:play, gate="));
        EXPECT_THAT(log, Not(HasSubstr("error")));
    }
}

TEST(ProgramTest, TheTourRefusesAtOnceAFolderThatHoldsAPlayer) {
    test::Phone phone;
    phone.wait(0);
    Program tour({"--data", phone.dataDir()});
    EXPECT_EQ(tour.finish(), 1);
    const auto lines = linesOf(tour.log());
    ASSERT_EQ(lines.size(), 2) << tour.log();
    EXPECT_THAT(lines[1], HasSubstr("new player"));
    EXPECT_THAT(lines[1], HasSubstr(phone.dataDir().string() + " holds data already"));
    // The game that owns the folder must still answer after the tour has been turned away.
    phone.wait(0);
}

} // namespace
