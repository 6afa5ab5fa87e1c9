/*
 * Connects Amazon interstitials in C++ with their Java wrapper. Settings and requests go out as
 * static Java calls; the result of a load returns through the exported function and is raised by
 * the helper as an event. Requests carry only a location, without an ad unit id, so the location
 * alone ties a result to its request.
 */
#include "framework/platform/ads/networks/AmazonAds.h"

#include "engine/base/Immortal.h"
#include "engine/base/Renewable.h"
#include "engine/jni/Jni.h"

namespace qel {
namespace {

// JNI form of the class name, with slashes instead of dots. It has to match the Java class, as do
// the method names passed as strings below, which the C++ compiler cannot check.
constexpr const char* kAmazonAdsClass = "qel/amazonads/AmazonAdsInterstitial";

} // namespace

AmazonAdsInterstitialHelper& AmazonAdsInterstitialHelper::getInstance() {
    static engine::Renewable<AmazonAdsInterstitialHelper> instance;
    return *instance;
}

void AmazonAdsInterstitialHelper::init(const std::string& appKey) {
    jni::callStatic(kAmazonAdsClass, "init", appKey);
}

void AmazonAdsInterstitialHelper::enableDebug(bool on) {
    jni::callStatic(kAmazonAdsClass, "enableDebug", on);
}

void AmazonAdsInterstitialHelper::enableGeoLocation(bool on) {
    jni::callStatic(kAmazonAdsClass, "enableGeoLocation", on);
}

void AmazonAdsInterstitialHelper::setFloorPrice(float price) {
    jni::callStatic(kAmazonAdsClass, "setFloorPrice", price);
}

void AmazonAdsInterstitialHelper::setAdvancedOption(const std::string& name, const std::string& value) {
    jni::callStatic(kAmazonAdsClass, "setAdvancedOption", name, value);
}

void AmazonAdsInterstitialHelper::loadAd(int location) {
    jni::callStatic(kAmazonAdsClass, "loadAd", location);
}

void AmazonAdsInterstitialHelper::showAd(int location) {
    jni::callStatic(kAmazonAdsClass, "showAd", location);
}

void AmazonAdsInterstitialHelper::onFinishLoadAd(int result, int location) {
    dispatchEvent(AmazonAdsInterstitialOnFinishLoadAdEvent(result, location));
}

// The name encodes the Java package, class and method, and extern "C" keeps it unmangled so that
// the JVM can find it.
extern "C" JNIEXPORT void Java_qel_amazonads_AmazonAdsInterstitial_onFinishLoadAd(JNIEnv*, jclass, jint result,
                                                                                  jint location) {
    AmazonAdsInterstitialHelper::getInstance().onFinishLoadAd(result, location);
}

} // namespace qel
