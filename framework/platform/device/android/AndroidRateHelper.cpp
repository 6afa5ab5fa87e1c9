/*
 * Joins RateHelper to the Java rater in both directions. Requests go out as static Java calls,
 * with init also supplying localised texts and the store link; the player's answers come in
 * through the exported functions, which pass them to the RateHelper instance to be raised as
 * events.
 */
#include "framework/platform/device/android/AndroidRateHelper.h"

#include "engine/jni/Jni.h"
#include "framework/core/config/Localization.h"
#include "framework/core/config/Platforms.h"
#include "framework/core/config/QELConfigMan.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/platform/device/RateHelper.h"

namespace qel {
namespace {

constexpr char kRaterClass[] = "qel/apprater/AppRater";

} // namespace

void AndroidRateHelper::init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
                             bool promptAtLaunch) {
    // The texts are looked up during init, so this class does not pass on a later change of
    // language until init runs again.
    const Localization& texts = Localization::getInstance();
    jni::callStatic(kRaterClass, "init", usesUntilPrompt, eventsUntilPrompt, daysUntilPrompt, daysUntilRemind,
                    promptAtLaunch);
    jni::callStatic(kRaterClass, "setRateTitle", texts.getLocalizedString("rate.title"));
    // The order is agree, remind, refuse; swapping two would put the wrong words on a button.
    jni::callStatic(kRaterClass, "setButtonLabel", texts.getLocalizedString("rate.agree"),
                    texts.getLocalizedString("rate.remind"), texts.getLocalizedString("rate.refuse"));
    if (QELConfigMan::getConfig().releasePlatform == ReleasePlatform::GooglePlay) {
        jni::callStatic(kRaterClass, "setRateUrl", "market://details?id=" + ClientUtils::getPackageName());
        jni::callStatic(kRaterClass, "setTestNetworkUrl", "");
    }
}

// Init sets the title and buttons but no message, so the message has to come through here.
void AndroidRateHelper::setMessage(const std::string& message) {
    jni::callStatic(kRaterClass, "setRateMsg", message);
}

void AndroidRateHelper::logEvent(bool prompt) {
    jni::callStatic(kRaterClass, "logEvent", prompt);
}

void AndroidRateHelper::checkPrompt() {
    jni::callStatic(kRaterClass, "checkPrompt");
}

void AndroidRateHelper::enablePreviewMode() {
    jni::callStatic(kRaterClass, "enablePreviewMode");
}

} // namespace qel

extern "C" {

// JNI binds these four functions by name, so a renamed Java method needs its counterpart renamed
// too. This one reports a failed network connection, which listeners receive as
// kEventTypeRateConnectMarketFailed.
JNIEXPORT void Java_qel_apprater_AppRater_onConnectNetworkFailed(JNIEnv*, jclass) {
    qel::RateHelper::getInstance().onConnectMarketFailed();
}

JNIEXPORT void Java_qel_apprater_AppRater_onAttemptToRate(JNIEnv*, jclass) {
    qel::RateHelper::getInstance().onAttemptToRateApp();
}

JNIEXPORT void Java_qel_apprater_AppRater_onRemindToRate(JNIEnv*, jclass) {
    qel::RateHelper::getInstance().onReminerToRateApp();
}

JNIEXPORT void Java_qel_apprater_AppRater_onDeclineToRate(JNIEnv*, jclass) {
    qel::RateHelper::getInstance().onDeclineToRateApp();
}

} // extern "C"
