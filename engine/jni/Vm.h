#pragma once

#include <jni.h>

namespace engine::jni {

/// The host hands over its virtual machine before the application starts. Without one every call does nothing.
void setJavaVM(JavaVM* vm);
[[nodiscard]] JavaVM* getJavaVM();

/// The calling thread's environment, attached on first use and until the thread ends; null without a virtual machine.
[[nodiscard]] JNIEnv* getEnv();

/// Logs and clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env);

/// The scope of one call into Java. It frees the local references made in it, which nothing else would do on a thread
/// that never returns to Java.
class LocalFrame {
public:
    LocalFrame();
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    /// Null without a virtual machine.
    [[nodiscard]] JNIEnv* env() const { return m_env; }

private:
    JNIEnv* m_env;
};

/// A method that was looked up; false when the class or the method is missing, which is logged.
struct Method {
    jclass owner = nullptr;
    jmethodID id = nullptr;

    explicit operator bool() const { return id != nullptr; }
};

[[nodiscard]] jclass findClass(JNIEnv* env, const char* className);
[[nodiscard]] Method findStaticMethod(JNIEnv* env, const char* className, const char* name, const char* signature);
[[nodiscard]] Method findMethod(JNIEnv* env, const char* className, const char* name, const char* signature);

} // namespace engine::jni
