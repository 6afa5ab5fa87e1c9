#include "framework/platform/ads/networks/AmazonAds.h"

#include "engine/base/Immortal.h"
#include "engine/jni/Jni.h"

namespace qel {
namespace {

constexpr const char* kWrapper = "qel/amazonads/AmazonAdsInterstitial";

} // namespace

AmazonAdsInterstitialHelper& AmazonAdsInterstitialHelper::getInstance() {
    static engine::Immortal<AmazonAdsInterstitialHelper> instance;
    return *instance;
}

void AmazonAdsInterstitialHelper::init(const std::string& appKey) {
    jni::callStatic(kWrapper, "init", appKey);
}

void AmazonAdsInterstitialHelper::enableDebug(bool on) {
    jni::callStatic(kWrapper, "enableDebug", on);
}

void AmazonAdsInterstitialHelper::enableGeoLocation(bool on) {
    jni::callStatic(kWrapper, "enableGeoLocation", on);
}

void AmazonAdsInterstitialHelper::setFloorPrice(float price) {
    jni::callStatic(kWrapper, "setFloorPrice", price);
}

void AmazonAdsInterstitialHelper::setAdvancedOption(const std::string& name, const std::string& value) {
    jni::callStatic(kWrapper, "setAdvancedOption", name, value);
}

void AmazonAdsInterstitialHelper::loadAd(int location) {
    jni::callStatic(kWrapper, "loadAd", location);
}

void AmazonAdsInterstitialHelper::showAd(int location) {
    jni::callStatic(kWrapper, "showAd", location);
}

void AmazonAdsInterstitialHelper::onFinishLoadAd(int result, int location) {
    dispatchEvent(AmazonAdsInterstitialOnFinishLoadAdEvent(result, location));
}

extern "C" JNIEXPORT void Java_qel_amazonads_AmazonAdsInterstitial_onFinishLoadAd(JNIEnv*, jclass, jint result,
                                                                                  jint location) {
    AmazonAdsInterstitialHelper::getInstance().onFinishLoadAd(result, location);
}

} // namespace qel
