/*
 * Connects AdMob interstitials in C++ with their Java wrapper. Requests go out as static Java
 * calls, and the result of a load comes back through the exported function, which hands it to the
 * helper to raise as an event. Location and ad unit id travel both ways, so a listener can match a
 * result to its request.
 */
#include "framework/platform/ads/networks/AdMob.h"

#include "engine/base/Immortal.h"
#include "engine/base/Renewable.h"
#include "engine/jni/Jni.h"

namespace qel {
namespace {

constexpr const char* kAdMobClass = "qel/admob/AdMobInterstitial";

} // namespace

AdMobInterstitialHelper& AdMobInterstitialHelper::getInstance() {
    static engine::Renewable<AdMobInterstitialHelper> instance;
    return *instance;
}

void AdMobInterstitialHelper::init() {
    jni::callStatic(kAdMobClass, "init");
}

void AdMobInterstitialHelper::addTestDeviceId(const std::string& id) {
    jni::callStatic(kAdMobClass, "addTestDeviceId", id);
}

void AdMobInterstitialHelper::loadAd(int location, const std::string& adUnitId) {
    jni::callStatic(kAdMobClass, "loadAd", location, adUnitId);
}

void AdMobInterstitialHelper::showAd(int location, const std::string& adUnitId) {
    jni::callStatic(kAdMobClass, "showAd", location, adUnitId);
}

void AdMobInterstitialHelper::onFinishLoadAd(int result, int location, const std::string& adUnitId) {
    dispatchEvent(AdMobInterstitialOnFinishLoadAdEvent(result, location, adUnitId));
}

// The JVM finds this function by its name, so it must change together with the Java package, class
// and method. The Java string is copied into a std::string for the event.
extern "C" JNIEXPORT void Java_qel_admob_AdMobInterstitial_onFinishLoadAd(JNIEnv* env, jclass, jint result,
                                                                          jint location, jstring adUnitId) {
    AdMobInterstitialHelper::getInstance().onFinishLoadAd(result, location, jni::fromJava<std::string>(env, adUnitId));
}

} // namespace qel
