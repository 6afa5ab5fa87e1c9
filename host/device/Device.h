#pragma once

#include "engine/base/Clock.h"
#include "host/device/Question.h"

#include <atomic>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>

namespace host {

/// The desktop in place of a phone: its storage, the installed app and the Java part.
/// Java threads use it until the process ends, so it is never destroyed.
class Device {
public:
    struct Options {
        std::filesystem::path dataDir;
        bool headless = true;
        bool checkJni = false;
    };

    /// The file in the data folder that describes the last crash.
    static constexpr const char* kCrashReport = "crash.log";

    static Device& getInstance();

    /// Readies all that the library expects before it starts; throws when something is missing.
    void boot(const Options& options);

    [[nodiscard]] std::filesystem::path dataDir() const;
    [[nodiscard]] bool isHeadless() const;
    /// The desktop's locale at the boot, such as "zh_TW.UTF-8"; empty when the environment names none.
    [[nodiscard]] std::string locale() const;

    /// Where the Java part fetches pushes, as HOST:PORT.
    void setGate(const std::string& gate);
    [[nodiscard]] std::string gateUrl() const;

    /// Starts the Java tasks that have come due on the virtual clock.
    void runDueTasks();
    /// Moves the virtual clock on, and does so.
    void passTime(engine::Clock::Duration time);

    /// Blocks a Java thread until the main thread has shown the question. Headless, there is no answer.
    [[nodiscard]] int ask(Question question);
    /// The main thread calls this between frames.
    void showWaitingQuestion();

    void quit() { m_wantsToQuit = true; }
    [[nodiscard]] bool wantsToQuit() const { return m_wantsToQuit; }

private:
    mutable std::mutex m_mutex;
    Options m_options;
    std::string m_locale;
    std::string m_gate;
    std::deque<std::packaged_task<int()>> m_questions;
    std::atomic<bool> m_wantsToQuit = false;
};

} // namespace host
