/*
 * Forwards each call through JNI to a static method of one Java class and keeps no state of its
 * own.
 */
#include "framework/platform/notifications/android/AndroidLocalNotification.h"

#include "engine/jni/Jni.h"

namespace qel {
namespace {

// JNI writes class names with slashes. The class and method names are plain strings, so the
// compiler won't notice when the Java side is renamed.
constexpr char kNotificationClass[] = "qel/localnotif/LocalNotification";

} // namespace

void AndroidLocalNotification::scheduleNotification(int64_t delay, const std::string& titleA, const std::string& titleB,
                                                    const std::string& message, int id, const std::string& sound) {
    // The Java method takes the id first and the delay after the texts, unlike the C++ signature.
    jni::callStatic(kNotificationClass, "scheduleNotification", id, titleA, titleB, message, delay, sound);
}

void AndroidLocalNotification::scheduleNotifications(const std::vector<int64_t>& delays,
                                                     const std::vector<std::string>& titlesA,
                                                     const std::vector<std::string>& titlesB,
                                                     const std::vector<std::string>& messages,
                                                     const std::vector<int>& ids, const std::string& sound) {
    // Same argument order as for a single reminder, with a list in each place except the sound,
    // which the whole batch shares.
    jni::callStatic(kNotificationClass, "scheduleNotifications", ids, titlesA, titlesB, messages, delays, sound);
}

void AndroidLocalNotification::onAppDidBecomeActive() {
    jni::callStatic(kNotificationClass, "cancelAllNotifications");
}

} // namespace qel
