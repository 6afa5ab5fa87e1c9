#pragma once

// The typed way into Java, from any thread. It owns local references, exceptions and text conversion:
//
//     jni::callStatic<bool>("qel/utils/Utils", "openURL", url);           // (Ljava/lang/String;)Z
//
//     auto purchase = jni::Object<"com/google/iab/Purchase">::create();
//     purchase.call("setSku", sku);
//
// | C++                                            | Java                                  |
// |------------------------------------------------|---------------------------------------|
// | bool, int, int64_t, float, double              | boolean, int, long, float, double     |
// | std::string, std::string_view, const char*     | String                                |
// | std::vector<T>, std::set<T>                    | T[]                                   |
// | jni::List<T>, jni::ArrayList<T>, std::map<K,V> | java.util.List, ArrayList, Map        |
// | jni::Object<"a/B">                             | a.B                                   |
// | std::optional<T>                               | T or null                             |
//
// An exported callback reads its arguments with `jni::fromJava<T>(env, argument)` and returns `jni::toJava(env,
// value)`.

#include "engine/jni/Collections.h"
#include "engine/jni/Object.h"

namespace jni = engine::jni;
