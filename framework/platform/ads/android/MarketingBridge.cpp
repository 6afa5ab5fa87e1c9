/*
 * Passes calls for AdWords, AppLovin and Tapjoy to their Java wrappers. Only Tapjoy reports back:
 * its exported functions reach the singleton helper, which records a success and raises an event
 * for either outcome.
 */
#include "framework/platform/ads/Marketing.h"

#include "engine/base/Immortal.h"
#include "engine/base/Renewable.h"
#include "engine/jni/Jni.h"

namespace qel {
namespace {

constexpr const char* kAdWords = "qel/adwords/AdWordsHelper";
constexpr const char* kAppLovin = "qel/applovin/AppLovin";
constexpr const char* kTapjoy = "qel/tapjoy/TapjoyHelper";

} // namespace

void AndroidAdWordsHelper::reportConversion(const std::string& conversionId, const std::string& label,
                                            const std::string& value, bool repeatable) {
    jni::callStatic(kAdWords, "reportConversion", conversionId, label, value, repeatable);
}

void AndroidAppLovinHelper::init() {
    jni::callStatic(kAppLovin, "init");
}

TapjoyHelper& TapjoyHelper::getInstance() {
    static engine::Renewable<TapjoyHelper> instance;
    return *instance;
}

// Returns without an outcome; that comes through onConnectSuccess or onConnectFailed.
void TapjoyHelper::connect(const std::string& sdkKey) {
    jni::callStatic(kTapjoy, "connect", sdkKey);
}

void TapjoyHelper::onConnectSuccess() {
    // Set before the event, so a listener that asks isConnected already gets true.
    m_connected = true;
    dispatchEvent(kEventTypeTapjoyConnectSuccess);
}

// Leaves m_connected as it was, which is false unless an earlier connect succeeded.
void TapjoyHelper::onConnectFailed() {
    dispatchEvent(kEventTypeTapjoyConnectFailed);
}

extern "C" JNIEXPORT void Java_qel_tapjoy_TapjoyHelper_onConnectSuccess(JNIEnv*, jclass) {
    TapjoyHelper::getInstance().onConnectSuccess();
}

extern "C" JNIEXPORT void Java_qel_tapjoy_TapjoyHelper_onConnectFailed(JNIEnv*, jclass) {
    TapjoyHelper::getInstance().onConnectFailed();
}

} // namespace qel
