/*
 * Plays the real game in a child process, one text command and one answer line at a time, and
 * turns whatever goes wrong into a test failure. Commands go through ask, which writes a line and
 * reads the next; run adds the rule that the answer must be "ok", and otherwise goes to fail,
 * which throws. launch and close bracket the life of one process, while the data folder outlives
 * it, so a restart goes on from what was saved. The log belongs to the present process, so
 * checkLog has to run before launch replaces it.
 */
#include "tests/support/Journey.h"

#include "engine/base/Clock.h"
#include "framework/core/streams/JsonText.h"
#include "host/device/Device.h"
#include "host/device/Installation.h"
#include "host/script/Survey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>

namespace test {
namespace {

constexpr size_t kLogTailBytes = 2000;
/// Enough to reach the end of the stack trace.
constexpr size_t kCrashReportBytes = 6000;

// The smaller of the two sizes keeps the start from falling below zero: a log of 500 bytes is
// returned whole, and one of 5000 from byte 3000 on.
std::string tailOf(const std::string& log) {
    return log.substr(log.size() - std::min(log.size(), kLogTailBytes));
}

// Works only while a test is running, since the folder takes its name from the current test.
std::string shotPath(const std::string& name) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const auto shots = host::Installation::find().program.parent_path() / "shots";
    return shots / fmt::format("{}.{}/{}.png", test.test_suite_name(), test.name(), name);
}

} // namespace

// Port 0 lets the system choose, so the address is known only from the greeting that the server
// prints. The data folder is declared before the program, so it is there before the server starts
// and is removed after it has ended.
SharedServer::SharedServer() : m_program({"server", "--port", "0", "--seed", "1", "--data", m_data.path()}) {
    constexpr std::string_view kGreeting = "listening on ";
    // A server that ended without a word gives an empty line, which fails the check for the
    // greeting.
    const std::string line = m_program.readLine().value_or("");
    if (!line.starts_with(kGreeting))
        throw std::runtime_error("the server did not start:\n" + m_program.log());
    m_gate = line.substr(kGreeting.size());
}

SharedServer::~SharedServer() {
    // The server has to catch the signal and exit with 0. If SIGTERM killed it, the status would
    // be 128 + 15 = 143 and the test would fail.
    EXPECT_EQ(m_program.stop(SIGTERM), 0) << tailOf(m_program.log());
}

Phone::Phone(const PhoneOptions& options) : m_options(options) {
    launch();
}

Phone::~Phone() {
    // This also runs while the exception from fail unwinds, so close and checkLog record failures
    // and do not throw them.
    close();
}

Phone& Phone::drag(engine::Vec2 from, engine::Vec2 to) {
    return run(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
}

Phone& Phone::wait(double seconds) {
    return run(fmt::format("wait {}", seconds));
}

Phone& Phone::shot(const std::string& name) {
    return run("shot " + shotPath(name));
}

Phone::Dump Phone::dump() {
    const std::string answer = ask("dump");
    Json::Value json;
    // fail does not return, so the code below can rely on parsed JSON.
    if (!qel::parseJson(answer, json))
        fail("dump", answer);

    Dump dump;
    for (const Json::Value& file : json["layouts"])
        dump.layouts.push_back(file.asString());
    for (const Json::Value& widget : json["widgets"]) {
        const Json::Value& rect = widget["rect"];
        dump.widgets.push_back({widget["path"].asString(),
                                widget["text"].asString(),
                                {rect[0].asFloat(), rect[1].asFloat(), rect[2].asFloat(), rect[3].asFloat()},
                                widget["enabled"].asBool()});
    }
    return dump;
}

std::vector<Phone::Widget> Phone::findAll(const std::string& path) {
    std::vector<Widget> widgets = dump().widgets;
    std::erase_if(widgets, [&](const Widget& widget) { return !host::endsInNames(widget.path, path); });
    return widgets;
}

bool Phone::shows(const std::string& what) {
    // One dump serves both searches, so layouts and widgets are judged at the same moment.
    const Dump now = dump();
    return std::ranges::any_of(now.layouts, [&](const std::string& file) { return host::endsInNames(file, what); }) ||
           std::ranges::any_of(now.widgets, [&](const Widget& widget) { return host::endsInNames(widget.path, what); });
}

// Only the driver knows which layout a widget lies in, and it names the text when an expectation fails.
std::string Phone::text(const std::string& path) {
    // The answer ends in `shows "TEXT", not ""`. It is taken apart without a regular expression, which two phones on
    // threads of their own could not compile at once without a race in the standard library's locale.
    constexpr std::string_view kShows = " shows \"";
    constexpr std::string_view kNotEmpty = "\", not \"\"";
    // Without a text, the command expects an empty one, so "ok" means that the widget's text is
    // empty. Any other text comes back in the error: from `x shows "Gold", not ""` the 4
    // characters between the two markers are cut out.
    const std::string answer = ask("expect " + path);
    if (answer == "ok")
        return {};
    const size_t start = answer.find(kShows);
    // An answer of any other form, such as an error about the path, is a real failure.
    if (!answer.ends_with(kNotEmpty) || start == std::string::npos)
        fail("expect " + path, answer);
    const size_t text = start + kShows.size();
    return answer.substr(text, answer.size() - kNotEmpty.size() - text);
}

Phone& Phone::restart(const std::function<void()>& whileClosed) {
    close();
    // The step runs when the process has ended and its log has been checked, so it can change the
    // data folder without the game writing there too.
    if (whileClosed)
        whileClosed();
    launch();
    return *this;
}

Phone& Phone::restartTomorrow() {
    using engine::Clock;
    close();
    const auto clockFile = dataDir() / "virtual-time";
    // Read only after close, when the game can no longer move its time on. The file holds a bare
    // count in the clock's own unit, and rounding up to whole days turns 2 days and 5 hours into 3
    // days.
    const Clock::Duration reached(std::stoll(readFile(clockFile)));
    // The temporary stream is closed at the end of this statement, so the new time is in the file
    // before launch.
    std::ofstream(clockFile) << Clock::Duration(std::chrono::ceil<std::chrono::days>(reached)).count();
    launch();
    return *this;
}

Phone& Phone::killAndRestart(const std::function<void()>& whileClosed) {
    // The status is ignored, since a kill gives 137 where close would demand 0. The log is still
    // checked.
    m_program->stop(SIGKILL);
    checkLog();
    if (whileClosed)
        whileClosed();
    launch();
    return *this;
}

int Phone::serverPort() const {
    // The match keeps iterators into this string, so it needs a name and has to live as long as
    // the match.
    const std::string text = log();
    std::smatch found;
    if (!std::regex_search(text, found, std::regex(R"(gate=\S+:(\d+))")))
        throw std::runtime_error("the game has not named its server");
    return std::stoi(found[1]);
}

void Phone::launch() {
    std::vector<std::string> arguments = {"--headless",
                                          "--script",
                                          "-",
                                          "--data",
                                          m_data.path(),
                                          "--size",
                                          fmt::format("640x{}", m_options.height),
                                          "--seed",
                                          std::to_string(m_options.seed)};
    if (m_options.server)
        arguments.insert(arguments.end(), {"--gate", m_options.server->gate()});
    // The new process starts before the old Program is destroyed, so the old one must have ended
    // by now, or both would use the data folder at once. The old log goes with the old Program.
    m_program = std::make_unique<Program>(arguments);
}

void Phone::close() {
    EXPECT_EQ(m_program->finish(), 0) << tailOf(log())
                                      << readFile(dataDir() / host::Device::kCrashReport).substr(0, kCrashReportBytes);
    checkLog();
}

void Phone::checkLog() const {
    // The first alternative needs error: or warning: at the start of the line, as in "error:
    // main.lua:12: ..."; "in native method" counts anywhere in a line. The expression is static,
    // so it is compiled once for all phones.
    static const std::regex kFault(
        R"(^(error|warning):.*(missing|cannot decode|Java \w+ threw|\.\w+:\d+: )|in native method)");
    // Reports a line once per check, however often the game repeated it.
    std::set<std::string> faults;
    std::istringstream lines(log());
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, kFault) && faults.insert(line).second)
            ADD_FAILURE() << "The game logged: " << line;
    }
}

std::string Phone::ask(const std::string& command) {
    // Each command is paired with exactly one answer line. A line left unread would be taken for
    // the answer to the next command.
    m_program->writeLine(command);
    return m_program->readLine().value_or(kGameEnded);
}

Phone& Phone::run(const std::string& command) {
    if (const std::string answer = ask(command); answer != "ok")
        fail(command, answer);
    return *this;
}

void Phone::fail(const std::string& command, const std::string& answer) {
    const std::string picture = shotPath("failure");
    // Uses ask and not run, because a screenshot that failed would otherwise call fail again
    // without end. When the game has ended, this returns at once and the log still gets reported.
    ask("shot " + picture);
    throw std::runtime_error(
        fmt::format("{}\n  {}\n  see {}\nThe log ends:\n{}", command, answer, picture, tailOf(log())));
}

} // namespace test
