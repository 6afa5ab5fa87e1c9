#pragma once

#include "engine/jni/Object.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace engine::jni {

/// Items that cross as a java.util.List, where a plain vector crosses as an array.
template <typename T, ClassName Class = "java/util/List">
struct List {
    std::vector<T> items;
};

template <typename T>
using ArrayList = List<T, "java/util/ArrayList">;

using AnyObject = Object<"java/lang/Object">;

/// A value as an element of a Java collection: an int becomes an Integer.
template <typename T>
[[nodiscard]] AnyObject box(const T& value) {
    const LocalFrame frame;
    if constexpr (std::same_as<T, int>)
        return {frame.env(), callStatic<Object<"java/lang/Integer">>("java/lang/Integer", "valueOf", value).get()};
    else
        return {frame.env(), jni::toJava(frame.env(), value)};
}

template <typename T, typename Java, typename Array, auto New, auto Set, auto Get>
struct PrimitiveArrayType : ReferenceType {
    static std::string signature() { return "[" + Type<T>::signature(); }

    static jobject toJava(JNIEnv* env, const std::vector<T>& values) {
        const std::vector<Java> elements(values.begin(), values.end());
        const auto length = static_cast<jsize>(elements.size());
        Array array = (env->*New)(length);
        (env->*Set)(array, 0, length, elements.data());
        return array;
    }

    static std::vector<T> fromJava(JNIEnv* env, jobject array) {
        if (!array)
            return {};
        const jsize length = env->GetArrayLength(static_cast<Array>(array));
        std::vector<Java> elements(static_cast<std::size_t>(length));
        (env->*Get)(static_cast<Array>(array), 0, length, elements.data());
        return {elements.begin(), elements.end()};
    }
};

template <>
struct Type<std::vector<int>> : PrimitiveArrayType<int, jint, jintArray, &JNIEnv::NewIntArray,
                                                   &JNIEnv::SetIntArrayRegion, &JNIEnv::GetIntArrayRegion> {};

template <Long T>
struct Type<std::vector<T>> : PrimitiveArrayType<T, jlong, jlongArray, &JNIEnv::NewLongArray,
                                                 &JNIEnv::SetLongArrayRegion, &JNIEnv::GetLongArrayRegion> {};

template <typename Container, typename T = typename Container::value_type>
struct ObjectArrayType : ReferenceType {
    static std::string signature() { return "[" + Type<T>::signature(); }

    static jobject toJava(JNIEnv* env, const Container& values) {
        const std::string element = Type<T>::signature();
        jclass elementClass = findClass(env, element.substr(1, element.size() - 2).c_str());
        if (!elementClass)
            return nullptr;
        jobjectArray array = env->NewObjectArray(static_cast<jsize>(values.size()), elementClass, nullptr);
        jsize index = 0;
        for (const T& value : values) {
            const LocalFrame frame;
            env->SetObjectArrayElement(array, index++, jni::toJava(env, value));
        }
        return array;
    }

    static Container fromJava(JNIEnv* env, jobject object) {
        auto* array = static_cast<jobjectArray>(object);
        const jsize length = array ? env->GetArrayLength(array) : 0;
        Container values;
        for (jsize index = 0; index < length; ++index) {
            const LocalFrame frame;
            values.insert(values.end(), jni::fromJava<T>(env, env->GetObjectArrayElement(array, index)));
        }
        return values;
    }
};

template <typename T>
struct Type<std::vector<T>> : ObjectArrayType<std::vector<T>> {};
template <typename T>
struct Type<std::set<T>> : ObjectArrayType<std::set<T>> {};

template <typename T, ClassName Class>
struct Type<List<T, Class>> : ReferenceType {
    static std::string signature() { return Type<Object<Class>>::signature(); }

    static jobject toJava(JNIEnv* env, const List<T, Class>& values) {
        const auto list = Object<"java/util/ArrayList">::create();
        for (const T& value : values.items)
            list.call<bool>("add", box(value));
        return jni::toJava(env, list);
    }

    static List<T, Class> fromJava(JNIEnv* env, jobject object) {
        const Object<"java/util/List"> list(env, object);
        const int size = list.call<int>("size");
        List<T, Class> values;
        for (int index = 0; index < size; ++index)
            values.items.push_back(jni::fromJava<T>(env, list.call<AnyObject>("get", index).get()));
        return values;
    }
};

template <typename Key, typename Value>
struct Type<std::map<Key, Value>> : ReferenceType {
    static std::string signature() { return "Ljava/util/Map;"; }

    static jobject toJava(JNIEnv* env, const std::map<Key, Value>& values) {
        const auto map = Object<"java/util/HashMap">::create();
        for (const auto& [key, value] : values)
            map.call<AnyObject>("put", box(key), box(value));
        return jni::toJava(env, map);
    }
};

/// An object that may be null.
template <typename T>
struct Type<std::optional<T>> : ReferenceType {
    static std::string signature() { return Type<T>::signature(); }
    static jobject toJava(JNIEnv* env, const std::optional<T>& value) {
        return value ? jni::toJava(env, *value) : nullptr;
    }
    static std::optional<T> fromJava(JNIEnv* env, jobject value) {
        return value ? std::optional(jni::fromJava<T>(env, value)) : std::nullopt;
    }
};

} // namespace engine::jni
