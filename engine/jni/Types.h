#pragma once

#include "engine/jni/Vm.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::jni {

/// How a C++ type crosses to Java: its `signature()`, `toJava(env, value)` and `fromJava(env, value)`.
template <typename T>
struct Type;

/// The Java form of a value; for an object, a new local reference.
template <typename T>
[[nodiscard]] auto toJava(JNIEnv* env, const T& value) {
    return Type<std::decay_t<T>>::toJava(env, value);
}

/// The C++ form of a callback's argument, as in `fromJava<std::string>(env, text)`. Null reads as empty.
template <typename T>
[[nodiscard]] T fromJava(JNIEnv* env, auto value) {
    return Type<T>::fromJava(env, value);
}

template <typename T, typename Java, char Code, auto CallStatic, auto Call>
struct PrimitiveType {
    static constexpr auto kCallStatic = CallStatic;
    static constexpr auto kCall = Call;

    static std::string signature() { return {Code}; }
    static Java toJava(JNIEnv*, T value) { return static_cast<Java>(value); }
    static T fromJava(JNIEnv*, Java value) { return static_cast<T>(value); }
};

struct ReferenceType {
    static constexpr auto kCallStatic = &JNIEnv::CallStaticObjectMethod;
    static constexpr auto kCall = &JNIEnv::CallObjectMethod;
};

template <>
struct Type<void> {
    static constexpr auto kCallStatic = &JNIEnv::CallStaticVoidMethod;
    static constexpr auto kCall = &JNIEnv::CallVoidMethod;

    static std::string signature() { return "V"; }
};

template <>
struct Type<bool> : PrimitiveType<bool, jboolean, 'Z', &JNIEnv::CallStaticBooleanMethod, &JNIEnv::CallBooleanMethod> {};
template <>
struct Type<int> : PrimitiveType<int, jint, 'I', &JNIEnv::CallStaticIntMethod, &JNIEnv::CallIntMethod> {};
template <>
struct Type<float> : PrimitiveType<float, jfloat, 'F', &JNIEnv::CallStaticFloatMethod, &JNIEnv::CallFloatMethod> {};
template <>
struct Type<double> : PrimitiveType<double, jdouble, 'D', &JNIEnv::CallStaticDoubleMethod, &JNIEnv::CallDoubleMethod> {
};

template <typename T>
concept Long = std::signed_integral<T> && sizeof(T) == sizeof(jlong);

template <Long T>
struct Type<T> : PrimitiveType<T, jlong, 'J', &JNIEnv::CallStaticLongMethod, &JNIEnv::CallLongMethod> {};

/// Text crosses as UTF-16, because the JNI's own UTF-8 dialect garbles emoji. What is malformed becomes U+FFFD.
struct TextType : ReferenceType {
    static std::string signature() { return "Ljava/lang/String;"; }
    static jstring toJava(JNIEnv* env, std::string_view text);
    static jstring toJava(JNIEnv* env, const char* text) { return toJava(env, std::string_view(text ? text : "")); }
    static std::string fromJava(JNIEnv* env, jobject text);
};

template <std::convertible_to<std::string_view> T>
struct Type<T> : TextType {};

template <typename Result, typename... Args>
[[nodiscard]] std::string signatureOf() {
    return (std::string("(") + ... + Type<std::decay_t<Args>>::signature()) + ")" + Type<Result>::signature();
}

/// Runs one of the environment's call functions. A Java exception gives the result's default value.
template <typename Result>
Result invoke(JNIEnv* env, auto function, auto target, jmethodID method, const auto&... args) {
    if constexpr (std::is_void_v<Result>) {
        (env->*function)(target, method, jni::toJava(env, args)...);
        clearException(env);
    } else {
        const auto result = (env->*function)(target, method, jni::toJava(env, args)...);
        return clearException(env) ? Result() : fromJava<Result>(env, result);
    }
}

} // namespace engine::jni
