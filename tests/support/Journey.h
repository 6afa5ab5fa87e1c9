#pragma once

#include "engine/base/Geometry.h"
#include "tests/support/Program.h"

#include <functional>
#include <memory>

namespace test {

/// `play server` on a free port, for several phones. With it, game time is real time.
class SharedServer {
public:
    SharedServer();
    ~SharedServer();

    /// HOST:PORT
    [[nodiscard]] const std::string& gate() const { return m_gate; }
    [[nodiscard]] int port() const { return std::stoi(m_gate.substr(m_gate.rfind(':') + 1)); }
    [[nodiscard]] pid_t processId() const { return m_program.processId(); }

private:
    TempDir m_data;
    Program m_program;
    std::string m_gate;
};

/// How a phone differs from a tall one with its own embedded server.
struct PhoneOptions {
    int height = 1136;
    int seed = 1;
    const SharedServer* server = nullptr;
};

/// The real game on a new data folder, played through the script driver, whose commands the operations are named after.
///
/// A command that fails ends the test with the log's last lines and a screenshot. The test also fails when the game
/// does not end cleanly, or has logged a missing widget, picture, sound, text or Java method.
class Phone {
public:
    struct Widget {
        std::string path;
        std::string text;
        engine::Rect rect;
        bool enabled = false;
    };

    struct Dump {
        std::vector<std::string> layouts;
        std::vector<Widget> widgets;
    };

    /// What a command is answered with once the game has stopped answering.
    static constexpr auto kGameEnded = "the game has ended";

    explicit Phone(const PhoneOptions& options = {});
    ~Phone();

    Phone& tap(const std::string& path) { return run("tap " + path); }
    Phone& drag(engine::Vec2 from, engine::Vec2 to);
    Phone& type(const std::string& text) { return run("type " + text); }
    Phone& back() { return run("back"); }
    Phone& background() { return run("background"); }
    Phone& foreground() { return run("foreground"); }
    Phone& wait(double seconds);
    Phone& await(const std::string& what) { return run("await " + what); }
    Phone& expect(const std::string& path, const std::string& text) { return run("expect " + path + " " + text); }
    /// Writes shots/TEST/NAME.png in the build folder.
    Phone& shot(const std::string& name);
    /// Any command, whose answer is returned instead of failing the test: "ok", the error, or kGameEnded.
    [[nodiscard]] std::string attempt(const std::string& command) { return ask(command); }

    [[nodiscard]] Dump dump();
    /// Every widget that shows and whose path ends in those names, in all layouts, bottom first.
    [[nodiscard]] std::vector<Widget> findAll(const std::string& path);
    /// Whether that widget or layout file shows now.
    [[nodiscard]] bool shows(const std::string& what);
    /// The text of the widget that `tap` would touch.
    [[nodiscard]] std::string text(const std::string& path);

    /// Closes the game and starts it again on the same data folder, after the step when there is one.
    Phone& restart(const std::function<void()>& whileClosed = {});
    /// The same, but the game stays closed until the next day has begun for the embedded server.
    Phone& restartTomorrow();
    /// Restarts after a kill, which leaves the game no time to save.
    Phone& killAndRestart(const std::function<void()>& whileClosed = {});

    [[nodiscard]] const std::filesystem::path& dataDir() const { return m_data.path(); }
    /// Where a RemotePlayer finds this phone's server, once the game has started.
    [[nodiscard]] int serverPort() const;
    /// Standard error of the present launch.
    [[nodiscard]] std::string log() const { return m_program->log(); }
    /// What the Java sandboxes have received.
    [[nodiscard]] std::string journal() const { return readFile(dataDir() / "sandbox/journal.log"); }

private:
    void launch();
    void close();
    void checkLog() const;
    std::string ask(const std::string& command);
    Phone& run(const std::string& command);
    [[noreturn]] void fail(const std::string& command, const std::string& answer);

    PhoneOptions m_options;
    TempDir m_data;
    std::unique_ptr<Program> m_program;
};

} // namespace test
