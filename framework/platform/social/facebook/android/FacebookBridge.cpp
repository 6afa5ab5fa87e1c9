/*
 * Carries calls to static methods of two Java classes and brings the answers back. Questions such
 * as hasLoggedIn return their answer directly. Requests return nothing: their outcome arrives
 * through one of the three exported functions at the end, which switch to the main thread and tell
 * FBReqQueue. No answer names its request, so the queue takes it for the current one.
 */
#include "framework/platform/social/facebook/android/FacebookBridge.h"

#include "engine/jni/Jni.h"
#include "engine/render/Image.h"
#include "framework/core/events/MainThread.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/platform/social/facebook/FBReqQueue.h"

namespace {

// JNI writes class names with slashes between the packages and a dollar sign before a nested
// class.
constexpr char kSdkClass[] = "qel/facebook/FacebookSDK";
constexpr char kConnectClass[] = "qel/facebook/FacebookConnect";

using ShareImage = jni::Object<"qel/facebook/FacebookConnect$ShareImage">;

std::vector<ShareImage> toShareImages(const qel::FBConnectHelper::ShareImageByDialog& content) {
    std::vector<ShareImage> shareImages;
    for (const auto& record : content.images) {
        // The number is the count of images made so far, so two images get 0.jpg and 1.jpg. The
        // next share starts again at 0 and reuses the names.
        const std::string path =
            qel::ClientUtils::getInternalTempDirectory() + "/shareImage/" + std::to_string(shareImages.size()) + ".jpg";
        // The reference holds only until the next emplace_back, which may move the elements.
        const ShareImage& shareImage = shareImages.emplace_back(ShareImage::create());
        // The steps run in this order and stop at the first that fails; the image is then shared
        // by its URL.
        if (record.image && qel::CommonUtils::mkdir(path) && record.image->save(path, engine::Image::Format::Jpeg))
            shareImage.call("setImagePath", path);
        else
            shareImage.call("setImageUrl", record.imageUrl);
        shareImage.call("setUserGenerated", record.userGenerated);
    }
    return shareImages;
}

} // namespace

void qel_android_facebook_initSDK(const char* appId) {
    jni::callStatic(kSdkClass, "init", appId);
}

bool qel_android_facebook_isFBAppInstalled() {
    return jni::callStatic<bool>(kSdkClass, "isFBAppInstalled");
}

void qel_android_facebook_init() {
    jni::callStatic(kConnectClass, "init");
}

bool qel_android_facebook_hasLoggedIn() {
    return jni::callStatic<bool>(kConnectClass, "hasLoggedIn");
}

bool qel_android_facebook_checkPermission(const std::set<std::string>& permissions) {
    return jni::callStatic<bool>(kConnectClass, "checkPermission", permissions);
}

void qel_android_facebook_login(const std::set<std::string>& permissions, bool read) {
    jni::callStatic(kConnectClass, "login", permissions, read);
}

void qel_android_facebook_logout() {
    jni::callStatic(kConnectClass, "logout");
}

std::string qel_android_facebook_getSelfId() {
    return jni::callStatic<std::string>(kConnectClass, "getSelfId");
}

void qel_android_facebook_getSelfInfo() {
    jni::callStatic(kConnectClass, "getSelfInfo");
}

void qel_android_facebook_getInvitableFriends(const std::set<std::string>& ids, int count) {
    jni::callStatic(kConnectClass, "getInvitableFriends", ids, count);
}

void qel_android_facebook_gameRequest(const std::set<std::string>& recipients, const std::string& title,
                                      const std::string& message, const std::string& data, int count) {
    jni::callStatic(kConnectClass, "gameRequest", recipients, title, message, data, count);
}

void qel_android_facebook_shareLinkByDialog(const qel::FBConnectHelper::ShareLinkByDialog& content) {
    // All four are strings, so only their order tells Java which is which.
    jni::callStatic(kConnectClass, "shareLinkByDialog", content.contentTitle, content.contentDescription,
                    content.imageUrl, content.contentUrl);
}

void qel_android_facebook_shareImageByDialog(const qel::FBConnectHelper::ShareImageByDialog& content) {
    // The pictures are written to disk here, on the calling thread, before Java is called.
    jni::callStatic(kConnectClass, "shareImageByDialog", content.contentUrl, toShareImages(content));
}

void qel_android_facebook_shareContentByGraph(const qel::FBConnectHelper::ShareContentByGraph& content) {
    jni::callStatic(kConnectClass, "shareContentByGraph", content.actionType, content.objectType, content.title,
                    content.description, content.imageUrl, content.contentUrl);
}

bool qel_android_facebook_canAppInvites() {
    return jni::callStatic<bool>(kConnectClass, "canAppInvites");
}

void qel_android_facebook_appInvites(const std::string& appLinkUrl, const std::string& previewImageUrl) {
    jni::callStatic(kConnectClass, "appInvites", appLinkUrl, previewImageUrl);
}

extern "C" {

// JNI finds this function by its name, which spells the package, class and native method, so it
// can change only together with the Java side.
JNIEXPORT void Java_qel_facebook_FacebookConnect_onReqSuccess(JNIEnv* env, jclass, jstring answer) {
    // The env and the local reference belong to the calling thread, so the text is converted
    // before the switch.
    const auto response = jni::fromJava<std::string>(env, answer);
    qel::runOnMainThread([&] { qel::FBReqQueue::getInstance().reqResponseSuccess(response); });
}

JNIEXPORT void Java_qel_facebook_FacebookConnect_onReqCancel(JNIEnv*, jclass, jboolean clearAll) {
    // The queue has no lock of its own, so a cancel goes through the main thread too.
    qel::runOnMainThread([=] { qel::FBReqQueue::getInstance().reqCancel(clearAll); });
}

JNIEXPORT void Java_qel_facebook_FacebookConnect_onReqFailed(JNIEnv*, jclass, jboolean clearAll) {
    qel::runOnMainThread([=] { qel::FBReqQueue::getInstance().reqResponseFailed(clearAll); });
}

} // extern "C"
