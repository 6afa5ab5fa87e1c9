/*
 * Gives Java its native methods, as small functions that read the Device, the app package and the
 * clock. registerHostNatives binds them in one chain, which stops with false at the first that
 * fails. Signatures are derived from C++ types, so what a lambda returns has to match the Java
 * declaration.
 */
#include "host/device/HostNatives.h"

#include "BuildSettings.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/files/AppPackage.h"
#include "engine/jni/Jni.h"
#include "host/device/Device.h"

#include <list>
#include <mutex>

namespace host {
namespace {

using engine::AppPackage;
using engine::Clock;

// The holds on the clock that Java has taken and not yet released, shared by all its threads under
// the mutex.
struct Holds {
    std::mutex mutex;
    std::list<Clock::Hold> taken;
};

Holds& holds() {
    static engine::Immortal<Holds> instance;
    return *instance;
}

void holdClock() {
    const std::scoped_lock lock(holds().mutex);
    holds().taken.emplace_back();
}

void releaseClock() {
    const std::scoped_lock lock(holds().mutex);
    // Drops the newest hold, whoever took it. Each release needs an earlier holdClock, since
    // pop_back requires a list with something in it.
    holds().taken.pop_back();
}

int64_t inMillis(Clock::Duration time) {
    // The cast cuts towards zero: 1.9 ms becomes 1.
    return duration_cast<std::chrono::milliseconds>(time).count();
}

// Blocks the calling Java thread until the player answers; a headless device returns kNoAnswer,
// -1, at once.
jint ask(JNIEnv* env, jclass, jstring title, jstring message, jobjectArray buttons) {
    return Device::getInstance().ask({jni::fromJava<std::string>(env, title), jni::fromJava<std::string>(env, message),
                                      jni::fromJava<std::vector<std::string>>(env, buttons)});
}

bool bind(const char* name, std::string signature, auto* function) {
    // Frees the local reference to the class on return.
    const jni::LocalFrame frame;
    jclass host = jni::findClass(frame.env(), kHostClass);
    // JNI declares these fields as plain char*, hence the cast. The signature is a parameter by
    // value, so its text lives through the call.
    const JNINativeMethod method{const_cast<char*>(name), signature.data(), reinterpret_cast<void*>(function)};
    return host && frame.env()->RegisterNatives(host, &method, 1) == JNI_OK;
}

/// Binds a method without arguments to a lambda without captures.
template <typename Function>
bool bind(const char* name, Function) {
    using Result = std::decay_t<std::invoke_result_t<Function>>;
    // The plus turns the inner lambda into a plain function pointer, which picks the overload
    // above. With no captures to carry, Function is simply constructed anew at each call.
    return bind(
        name, jni::signatureOf<Result>(), +[]([[maybe_unused]] JNIEnv* env, jclass) {
            if constexpr (std::is_void_v<Result>)
                Function()();
            else
                return jni::toJava(env, Function()());
        });
}

} // namespace

bool registerHostNatives() {
    return bind("dataDirName", [] { return Device::getInstance().dataDir().string(); }) &&
           bind("packageFileName", [] { return AppPackage::getInstance().getPath(); }) &&
           bind("packageName", [] { return AppPackage::getInstance().getName(); }) &&
           bind("storeSigningKey", [] { return std::string(settings::kStoreSigningKey); }) &&
           bind("isHeadless", [] { return Device::getInstance().isHeadless(); }) &&
           bind("localeName", [] { return Device::getInstance().locale(); }) &&
           bind("gateUrl", [] { return Device::getInstance().gateUrl(); }) &&
           bind("upTimeMillis", [] { return inMillis(Clock::upTime()); }) &&
           bind("currentTimeMillis", [] { return inMillis(Clock::wallTime()); }) &&
           bind("isClockVirtual", [] { return Clock::isVirtual(); }) && bind("holdClock", [] { holdClock(); }) &&
           bind("releaseClock", [] { releaseClock(); }) && bind("quit", [] { Device::getInstance().quit(); }) &&
           bind("ask", jni::signatureOf<int, std::string, std::string, std::vector<std::string>>(), ask);
}

} // namespace host
