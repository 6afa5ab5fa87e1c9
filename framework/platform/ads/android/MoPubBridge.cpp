/*
 * Connects MoPub interstitials and rewarded videos with one Java class. Load and show requests go
 * out as static Java calls with a location and an ad unit id. Results return through the exported
 * functions to the singleton helper, which raises a different event for each kind and one for a
 * completed video.
 */
#include "framework/platform/ads/networks/MoPubHelper.h"

#include "engine/base/Immortal.h"
#include "engine/base/Renewable.h"
#include "engine/jni/Jni.h"

namespace qel {
namespace {

constexpr const char* kMoPubClass = "qel/mopub/MoPubHelper";

} // namespace

MoPubHelper& MoPubHelper::getInstance() {
    static engine::Renewable<MoPubHelper> instance;
    return *instance;
}

void MoPubHelper::init() {
    jni::callStatic(kMoPubClass, "init");
}

void MoPubHelper::loadInterstitial(int location, const std::string& adUnitId) {
    jni::callStatic(kMoPubClass, "loadInterstitial", location, adUnitId);
}

void MoPubHelper::showInterstitial(int location, const std::string& adUnitId) {
    jni::callStatic(kMoPubClass, "showInterstitial", location, adUnitId);
}

// The outcome comes later in onFinishLoadRewardedVideo, with the location and ad unit id given
// here.
void MoPubHelper::loadRewardedVideo(int location, const std::string& adUnitId) {
    jni::callStatic(kMoPubClass, "loadRewardedVideo", location, adUnitId);
}

void MoPubHelper::showRewardedVideo(int location, const std::string& adUnitId) {
    jni::callStatic(kMoPubClass, "showRewardedVideo", location, adUnitId);
}

// Asks Java at the moment of the call; no readiness is kept on this side.
bool MoPubHelper::hasRewardedVideo(int location, const std::string& adUnitId) {
    return jni::callStatic<bool>(kMoPubClass, "hasRewardedVideo", location, adUnitId);
}

void MoPubHelper::onFinishLoadInterstitial(int result, int location, const std::string& adUnitId) {
    dispatchEvent(MoPubOnFinishLoadInterstitialEvent(result, location, adUnitId));
}

void MoPubHelper::onFinishLoadRewardedVideo(int result, int location, const std::string& adUnitId) {
    dispatchEvent(MoPubOnFinishLoadRewardedVideoEvent(result, location, adUnitId));
}

// amount is handed on as Java reported it, with no check here.
void MoPubHelper::onCompleteRewardedVideo(int location, const std::string& adUnitId, int amount) {
    dispatchEvent(MoPubOnCompleteRewardedVideoEvent(location, adUnitId, amount));
}

// Found by the JVM through its name, which must follow the Java package, class and method. The
// jstring is valid only during this call, so its text is converted before the helper receives it.
extern "C" JNIEXPORT void Java_qel_mopub_MoPubHelper_onFinishLoadInterstitial(JNIEnv* env, jclass, jint result,
                                                                              jint location, jstring adUnitId) {
    MoPubHelper::getInstance().onFinishLoadInterstitial(result, location, jni::fromJava<std::string>(env, adUnitId));
}

extern "C" JNIEXPORT void Java_qel_mopub_MoPubHelper_onFinishLoadRewardedVideo(JNIEnv* env, jclass, jint result,
                                                                               jint location, jstring adUnitId) {
    MoPubHelper::getInstance().onFinishLoadRewardedVideo(result, location, jni::fromJava<std::string>(env, adUnitId));
}

// Has no result argument, and its parameters must keep the order of the Java declaration:
// location, ad unit id, amount.
extern "C" JNIEXPORT void Java_qel_mopub_MoPubHelper_onCompleteRewardedVideo(JNIEnv* env, jclass, jint location,
                                                                             jstring adUnitId, jint amount) {
    MoPubHelper::getInstance().onCompleteRewardedVideo(location, jni::fromJava<std::string>(env, adUnitId), amount);
}

} // namespace qel
