/*
 * Holds the process's Java virtual machine and gives each thread its environment for calling into
 * it. `setJavaVM` has to come first, since `getEnv` gives null until then. `LocalFrame` takes its
 * environment from `getEnv`, and the lookups turn a missing class or method into a log line and a
 * false `Method`.
 */
#include "engine/jni/Vm.h"

#include "engine/base/Log.h"

#include <atomic>

namespace engine::jni {

namespace {

constexpr jint kFrameCapacity = 32;

std::atomic<JavaVM*> s_vm = nullptr;

/// Keeps a native thread attached for as long as it runs.
class Attachment {
public:
    explicit Attachment(JavaVM* vm) : m_vm(vm) {
        // A daemon thread does not hold up the virtual machine's shutdown.
        m_vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&m_env), nullptr);
    }
    ~Attachment() { m_vm->DetachCurrentThread(); }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    [[nodiscard]] JNIEnv* env() const { return m_env; }

private:
    JavaVM* m_vm;
    JNIEnv* m_env = nullptr;
};

using Lookup = jmethodID (JNIEnv::*)(jclass, const char*, const char*);

Method find(JNIEnv* env, Lookup lookup, const char* className, const char* name, const char* signature) {
    jclass owner = findClass(env, className);
    if (!owner)
        return {};
    jmethodID id = (env->*lookup)(owner, name, signature);
    if (!id) {
        // A failed lookup leaves a NoSuchMethodError pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        log("error:jni::findMethod, missing method {}.{}{}", className, name, signature);
    }
    // `owner` is a local reference, so the result must not outlive the `LocalFrame` it was found
    // in.
    return {owner, id};
}

} // namespace

void setJavaVM(JavaVM* vm) {
    s_vm = vm;
}

JavaVM* getJavaVM() {
    return s_vm;
}

JNIEnv* getEnv() {
    JavaVM* vm = s_vm;
    JNIEnv* env = nullptr;
    if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_OK)
        return env;
    // Reached only by a thread that is not attached yet. Its destructor detaches at thread exit,
    // so threads that Java attached itself are left alone.
    thread_local const Attachment attachment(vm);
    return attachment.env();
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return false;
    log("error:jni, a Java method threw");
    // Besides printing the trace, ExceptionDescribe clears the pending exception.
    env->ExceptionDescribe();
    return true;
}

LocalFrame::LocalFrame() : m_env(getEnv()) {
    if (m_env && m_env->PushLocalFrame(kFrameCapacity) != JNI_OK) {
        clearException(m_env);
        // With no frame pushed, a null environment keeps the destructor from popping somebody
        // else's frame.
        m_env = nullptr;
    }
}

LocalFrame::~LocalFrame() {
    if (m_env)
        m_env->PopLocalFrame(nullptr);
}

jclass findClass(JNIEnv* env, const char* className) {
    if (!env)
        return nullptr;
    jclass found = env->FindClass(className);
    if (!found) {
        log("error:jni::findClass, missing class {}", className);
        env->ExceptionDescribe();
    }
    return found;
}

Method findStaticMethod(JNIEnv* env, const char* className, const char* name, const char* signature) {
    return find(env, &JNIEnv::GetStaticMethodID, className, name, signature);
}

Method findMethod(JNIEnv* env, const char* className, const char* name, const char* signature) {
    return find(env, &JNIEnv::GetMethodID, className, name, signature);
}

} // namespace engine::jni
