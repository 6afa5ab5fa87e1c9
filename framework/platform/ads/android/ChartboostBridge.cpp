/*
 * Connects three kinds of Chartboost ad, interstitials, rewarded videos and the more-apps page,
 * with one Java class. Each kind has a call to cache and a call to show, and both pass the
 * location together with Chartboost's own location name. Java answers later through the exported
 * functions, which convert the arguments and pass them to the singleton helper, and that raises a
 * separate event for each kind. init has to come before the other calls, as it hands over the
 * app's id and signature.
 */
#include "framework/platform/ads/networks/ChartboostHelper.h"

#include "engine/base/Immortal.h"
#include "engine/base/Renewable.h"
#include "engine/jni/Jni.h"

namespace qel {
namespace {

constexpr const char* kChartboostClass = "qel/chartboost/ChartboostAd";

} // namespace

ChartboostHelper& ChartboostHelper::getInstance() {
    static engine::Renewable<ChartboostHelper> instance;
    return *instance;
}

void ChartboostHelper::init(const std::string& appId, const std::string& appSignature) {
    // A stored id marks the service as started, so only the first call with a non-empty id reaches
    // Java for good. Later calls return here, even with a different id or signature.
    if (!m_appId.empty())
        return;
    m_appId = appId;
    m_appSignature = appSignature;
    jni::callStatic(kChartboostClass, "init", m_appId, m_appSignature);
}

// Returns no result; the outcome arrives in onFinishCacheInterstitial with the same location and
// cbLocation.
void ChartboostHelper::cacheInterstitial(int location, const std::string& cbLocation) {
    jni::callStatic(kChartboostClass, "cacheInterstitial", location, cbLocation);
}

void ChartboostHelper::cacheRewardedVideo(int location, const std::string& cbLocation) {
    jni::callStatic(kChartboostClass, "cacheRewardedVideo", location, cbLocation);
}

void ChartboostHelper::cacheMoreApps(int location, const std::string& cbLocation) {
    jni::callStatic(kChartboostClass, "cacheMoreApps", location, cbLocation);
}

void ChartboostHelper::showInterstitial(int location, const std::string& cbLocation) {
    jni::callStatic(kChartboostClass, "showInterstitial", location, cbLocation);
}

void ChartboostHelper::showRewardedVideo(int location, const std::string& cbLocation) {
    jni::callStatic(kChartboostClass, "showRewardedVideo", location, cbLocation);
}

void ChartboostHelper::showMoreApps(int location, const std::string& cbLocation) {
    jni::callStatic(kChartboostClass, "showMoreApps", location, cbLocation);
}

// Unlike the cache calls, this asks Java and returns the answer at once.
bool ChartboostHelper::hasRewardedVideo(int location, const std::string& cbLocation) {
    return jni::callStatic<bool>(kChartboostClass, "hasRewardedVideo", location, cbLocation);
}

void ChartboostHelper::onFinishCacheInterstitial(int result, int location, const std::string& cbLocation) {
    dispatchEvent(ChartboostOnFinishCacheInterstitialEvent(result, location, cbLocation));
}

// Has its own event type, so that a listener for videos is not told about interstitials at the
// same location.
void ChartboostHelper::onFinishCacheRewardedVideo(int result, int location, const std::string& cbLocation) {
    dispatchEvent(ChartboostOnFinishCacheRewardedVideoEvent(result, location, cbLocation));
}

void ChartboostHelper::onFinishCacheMoreApps(int result, int location, const std::string& cbLocation) {
    dispatchEvent(ChartboostOnFinishCacheMoreAppsEvent(result, location, cbLocation));
}

// Carries no result code, since it is raised only for a completed video; amount is passed on
// unchanged from Java.
void ChartboostHelper::onCompleteRewardedVideo(int location, const std::string& cbLocation, int amount) {
    dispatchEvent(ChartboostOnCompleteRewardedVideoEvent(location, cbLocation, amount));
}

// The JVM looks this function up by name, so renaming the Java class or method requires the same
// change here. result and location are both jint: swapping them on one side would still compile
// and deliver wrong values.
extern "C" JNIEXPORT void Java_qel_chartboost_ChartboostAd_onFinishCacheInterstitial(JNIEnv* env, jclass, jint result,
                                                                                     jint location,
                                                                                     jstring cbLocation) {
    ChartboostHelper::getInstance().onFinishCacheInterstitial(result, location,
                                                              jni::fromJava<std::string>(env, cbLocation));
}

extern "C" JNIEXPORT void Java_qel_chartboost_ChartboostAd_onFinishCacheRewardedVideo(JNIEnv* env, jclass, jint result,
                                                                                      jint location,
                                                                                      jstring cbLocation) {
    ChartboostHelper::getInstance().onFinishCacheRewardedVideo(result, location,
                                                               jni::fromJava<std::string>(env, cbLocation));
}

extern "C" JNIEXPORT void Java_qel_chartboost_ChartboostAd_onFinishCacheMoreApps(JNIEnv* env, jclass, jint result,
                                                                                 jint location, jstring cbLocation) {
    ChartboostHelper::getInstance().onFinishCacheMoreApps(result, location,
                                                          jni::fromJava<std::string>(env, cbLocation));
}

// The order differs from the functions above: location comes first, and amount follows the string.
extern "C" JNIEXPORT void Java_qel_chartboost_ChartboostAd_onCompleteRewardedVideo(JNIEnv* env, jclass, jint location,
                                                                                   jstring cbLocation, jint amount) {
    ChartboostHelper::getInstance().onCompleteRewardedVideo(location, jni::fromJava<std::string>(env, cbLocation),
                                                            amount);
}

} // namespace qel
