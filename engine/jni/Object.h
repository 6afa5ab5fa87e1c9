#pragma once

#include "engine/jni/Types.h"

#include <algorithm>
#include <memory>

namespace engine::jni {

/// A class path as a template argument.
template <std::size_t Size>
struct ClassName {
    constexpr ClassName(const char (&path)[Size]) {
        std::copy_n(path, Size, text);
    } // NOLINT(google-explicit-constructor)

    char text[Size]{};
};

/// A reference to a Java object of one class, good on any thread. Calls on a null one do nothing.
template <ClassName Class>
class Object {
public:
    static constexpr const char* kClassName = Class.text;

    Object() = default;
    Object(JNIEnv* env, jobject object) {
        if (object)
            m_reference.reset(env->NewGlobalRef(object),
                              [](jobject reference) { getEnv()->DeleteGlobalRef(reference); });
    }

    /// Runs the constructor that takes these arguments; null when it is missing or throws.
    template <typename... Args>
    [[nodiscard]] static Object create(const Args&... args) {
        const LocalFrame frame;
        const Method constructor = findMethod(frame.env(), kClassName, "<init>", signatureOf<void, Args...>().c_str());
        return constructor ? invoke<Object>(frame.env(), &JNIEnv::NewObject, constructor.owner, constructor.id, args...)
                           : Object();
    }

    template <typename Result = void, typename... Args>
    Result call(const char* name, const Args&... args) const {
        if (!m_reference)
            return Result();
        const LocalFrame frame;
        const Method method = findMethod(frame.env(), kClassName, name, signatureOf<Result, Args...>().c_str());
        return method ? invoke<Result>(frame.env(), Type<Result>::kCall, get(), method.id, args...) : Result();
    }

    [[nodiscard]] jobject get() const { return m_reference.get(); }
    explicit operator bool() const { return m_reference != nullptr; }

private:
    std::shared_ptr<_jobject> m_reference;
};

template <ClassName Class>
struct Type<Object<Class>> : ReferenceType {
    static std::string signature() { return std::string("L") + Class.text + ";"; }
    static jobject toJava(JNIEnv* env, const Object<Class>& object) { return env->NewLocalRef(object.get()); }
    static Object<Class> fromJava(JNIEnv* env, jobject object) { return {env, object}; }
};

/// Calls a static method whose signature follows from the types of the arguments and the result. When the class or the
/// method is missing, or it throws, the result is false, 0 or empty.
template <typename Result = void, typename... Args>
Result callStatic(const char* className, const char* name, const Args&... args) {
    const LocalFrame frame;
    const Method method = findStaticMethod(frame.env(), className, name, signatureOf<Result, Args...>().c_str());
    return method ? invoke<Result>(frame.env(), Type<Result>::kCallStatic, method.owner, method.id, args...) : Result();
}

} // namespace engine::jni
