#include "framework/core/android/UtilsBridge.h"

#include "engine/jni/Jni.h"

namespace {

constexpr char kUtilsClass[] = "qel/utils/Utils";
constexpr char kMailClass[] = "qel/utils/Mail";
constexpr char kQuitDialogClass[] = "qel/utils/QuitDialog";

} // namespace

std::string qel_android_utils_getUDID() {
    return jni::callStatic<std::string>(kUtilsClass, "getUDID");
}

std::string qel_android_utils_createUUID() {
    return jni::callStatic<std::string>(kUtilsClass, "createUUID");
}

std::string qel_android_utils_getCurrentLanguage() {
    return jni::callStatic<std::string>(kUtilsClass, "getCurrentLanguage");
}

std::string qel_android_utils_getMobileISOCountryCode() {
    return jni::callStatic<std::string>(kUtilsClass, "getMobileISOCountryCode");
}

std::string qel_android_utils_getSimCardISOCountryCode() {
    return jni::callStatic<std::string>(kUtilsClass, "getSimCardISOCountryCode");
}

std::string qel_android_utils_getLocaleISOCountryCode() {
    return jni::callStatic<std::string>(kUtilsClass, "getLocaleISOCountryCode");
}

std::string qel_android_utils_getLocalizedAppName() {
    return jni::callStatic<std::string>(kUtilsClass, "getLocalizedAppName");
}

int qel_android_utils_getIconId() {
    return jni::callStatic<int>(kUtilsClass, "getIconId");
}

int64_t qel_android_utils_sysUpTimeMillis() {
    return jni::callStatic<int64_t>(kUtilsClass, "sysUpTimeMillis");
}

bool qel_android_utils_openURL(const std::string& url) {
    return jni::callStatic<bool>(kUtilsClass, "openURL", url);
}

void qel_android_mail_send(const std::string& recipient, const std::string& subject, const std::string& body) {
    jni::callStatic(kMailClass, "send", recipient, subject, body);
}

void qel_android_quitdialog_init(const std::string& title, const std::string& content, const std::string& confirm,
                                 const std::string& cancel, bool flag) {
    jni::callStatic(kQuitDialogClass, "init", title, content, confirm, cancel, flag);
}

void qel_android_quitdialog_show() {
    jni::callStatic(kQuitDialogClass, "show");
}
