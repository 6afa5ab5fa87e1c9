/*
 * Stands in for the phone: boot opens the app package and the preferences and starts the Java
 * part, after which Java threads and the main thread meet here. One mutex guards the options,
 * locale, gate and queue of questions. A question goes from ask, on a Java thread, through the
 * queue to showWaitingQuestion on the main thread, and its answer returns through a future.
 */
#include "host/device/Device.h"

#include "BuildSettings.h"
#include "engine/app/MainLoop.h"
#include "engine/base/Immortal.h"
#include "engine/files/AppPackage.h"
#include "engine/files/KeyValueStore.h"
#include "engine/jni/Jni.h"
#include "host/device/JavaPart.h"

namespace host {
namespace {

/// As the C library reads it: the first of these variables that is set and not empty.
std::string localeOfEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value)
            return value;
    }
    return {};
}

} // namespace

Device& Device::getInstance() {
    static engine::Immortal<Device> instance;
    return *instance;
}

void Device::boot(const Options& options) {
    {
        const std::scoped_lock lock(m_mutex);
        m_options = options;
        m_locale = localeOfEnvironment();
        m_gate.clear();
        m_wantsToQuit = false;
        // The folder need not exist yet: weakly_canonical resolves the part that does. An absolute
        // path also outlasts a change of the working directory.
        m_options.dataDir = std::filesystem::weakly_canonical(std::filesystem::absolute(options.dataDir));
    }
    const Installation installation = Installation::find();
    if (!engine::AppPackage::getInstance().open(installation.package, settings::kPackageName))
        throw std::runtime_error("cannot open the app package " + installation.package.string());
    // dataDir takes the mutex itself, so this has to come after the block above has released it.
    engine::KeyValueStore::getInstance().open(dataDir() / "preferences");
    // The Java part starts once a process; when the device boots again, its sandboxes start as on a new install.
    const bool isJavaRunning = jni::getJavaVM() != nullptr;
    startJavaPart(installation, dataDir() / kCrashReport, options.checkJni);
    if (isJavaRunning)
        jni::callStatic("qel/sandbox/Sandbox", "startAfresh");
}

std::filesystem::path Device::dataDir() const {
    const std::scoped_lock lock(m_mutex);
    return m_options.dataDir;
}

std::string Device::locale() const {
    const std::scoped_lock lock(m_mutex);
    return m_locale;
}

bool Device::isHeadless() const {
    const std::scoped_lock lock(m_mutex);
    return m_options.headless;
}

void Device::setGate(const std::string& gate) {
    const std::scoped_lock lock(m_mutex);
    m_gate = gate;
}

std::string Device::gateUrl() const {
    const std::scoped_lock lock(m_mutex);
    return m_gate.empty() ? std::string() : "http://" + m_gate;
}

void Device::runDueTasks() {
    jni::callStatic("qel/host/Worker", "postDueTasks");
}

void Device::passTime(engine::Clock::Duration time) {
    engine::Clock::advance(time);
    runDueTasks();
}

int Device::ask(Question question) {
    if (isHeadless())
        return Question::kNoAnswer;
    std::unique_lock lock(m_mutex);
    // The future is taken under the lock, because once that is released the main thread may remove
    // the task from the queue.
    auto answer =
        m_questions.emplace_back([asked = std::move(question)] { return showMessageBox(asked); }).get_future();
    // Waiting with the mutex held would deadlock, as showWaitingQuestion needs it to fetch the
    // question.
    lock.unlock();
    engine::MainLoop::wake();
    return answer.get();
}

void Device::showWaitingQuestion() {
    std::unique_lock lock(m_mutex);
    if (m_questions.empty())
        return;
    auto show = std::move(m_questions.front());
    m_questions.pop_front();
    lock.unlock();
    // Runs unlocked, so other threads can use the device while the box is open. An exception from
    // the box lands in the future and is thrown again in ask.
    show();
}

} // namespace host
