/*
 * Links the Java push classes with `PushNotification`: one function starts the Java helper, and
 * the exported ones pass its token and payloads on as C++ strings.
 */
#include "framework/platform/notifications/android/PushBridge.h"

#include "engine/jni/Jni.h"
#include "framework/platform/notifications/PushNotification.h"

void qel_android_push_init() {
    jni::callStatic("qel/parse/ParsePushHelper", "init");
}

extern "C" {

// The JVM finds this function by its name, which spells the Java package, class and method.
JNIEXPORT void Java_qel_parse_ParsePushHelper_onGetDeviceToken(JNIEnv* env, jclass, jstring token) {
    qel::PushNotification::getInstance().setDeviceToken(jni::fromJava<std::string>(env, token));
}

JNIEXPORT void Java_qel_parse_ParsePushReceiver_onReceivedPush(JNIEnv* env, jclass, jstring payload) {
    qel::PushNotification::getInstance().onNotify(jni::fromJava<std::string>(env, payload));
}

} // extern "C"
