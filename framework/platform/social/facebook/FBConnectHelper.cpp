/*
 * Turns the game's Facebook calls into request objects for FBReqQueue, while plain questions and
 * logging out go straight to the Java bridge. Calls that report an outcome go through request(),
 * which attaches the caller's actions as listeners and then puts the request at the end of the
 * queue. A login goes to the front instead, and the caller gets nothing back to listen to.
 */
#include "framework/platform/social/facebook/FBConnectHelper.h"

#include "framework/platform/social/facebook/FBReqQueue.h"
#include "framework/platform/social/facebook/FBRequests.h"
#include "framework/platform/social/facebook/android/FacebookBridge.h"

namespace qel {

FBConnectHelper& FBConnectHelper::getInstance() {
    static engine::Renewable<FBConnectHelper> instance;
    return *instance;
}

// The Java side is asked once, right after its SDK is initialised, and the answer is kept in a
// static field. Until then isFBAppInstalled() says false. The return value is true in every case.
bool FBConnectHelper::initFBSDK(const char* appId) {
    qel_android_facebook_initSDK(appId);
    fbAppInstalled = qel_android_facebook_isFBAppInstalled();
    return true;
}

// Entries already in the set stay, but read is overwritten, whatever the caller passed.
void FBConnectHelper::getDefaultPermissions(FBPermissions& permissions, bool& read) {
    permissions.insert({"public_profile", "email", "user_friends"});
    read = true;
}

void FBConnectHelper::init() {
    qel_android_facebook_init();
}

bool FBConnectHelper::hasLoggedIn() const {
    return qel_android_facebook_hasLoggedIn();
}

bool FBConnectHelper::checkPermissions(const FBPermissions& permissions) const {
    return qel_android_facebook_checkPermission(permissions);
}

bool FBConnectHelper::canAppInvites() const {
    return qel_android_facebook_canAppInvites();
}

void FBConnectHelper::login(const FBPermissions* permissions, bool read) {
    FBReqQueue::getInstance().shiftReq(std::make_unique<FBLoginReq>(permissions, read));
}

void FBConnectHelper::logout() {
    qel_android_facebook_logout();
    // This raises the failure event, marked as cancelled, on the current request and on the
    // waiting ones. Their listeners run inside this call, after Java has been told to log out.
    FBReqQueue::getInstance().clearReqs(true);
}

WEventDispatcher* FBConnectHelper::getSelfInfo(OnSuccess onSuccess, OnFailure onFailure) {
    return request(std::make_unique<FBGetSelfInfoReq>(), std::move(onSuccess), std::move(onFailure));
}

WEventDispatcher* FBConnectHelper::getInvitableFriends(const std::set<std::string>* ids, int count, OnSuccess onSuccess,
                                                       OnFailure onFailure) {
    // A null ids becomes an empty set, so the request holds a set of its own in either case.
    return request(std::make_unique<FBGetInvitableFriendsReq>(ids ? *ids : std::set<std::string>(), count),
                   std::move(onSuccess), std::move(onFailure));
}

WEventDispatcher* FBConnectHelper::sendGameRequests(const std::set<std::string>& recipients, const std::string& textA,
                                                    int count, const std::string& textB, const std::string& textC,
                                                    OnSuccess onSuccess, OnFailure onFailure) {
    return request(std::make_unique<FBSendGameRequestReq>(recipients, textA, count, textB, textC), std::move(onSuccess),
                   std::move(onFailure));
}

WEventDispatcher* FBConnectHelper::appInvites(const std::string& appLinkUrl, const std::string& previewImageUrl,
                                              OnSuccess onSuccess, OnFailure onFailure) {
    return request(std::make_unique<FBAppInvitesReq>(appLinkUrl, previewImageUrl), std::move(onSuccess),
                   std::move(onFailure));
}

WEventDispatcher* FBConnectHelper::shareByDialog(const ShareLinkByDialog& content, OnSuccess onSuccess,
                                                 OnFailure onFailure) {
    return request(std::make_unique<FBShareLinkByDialogReq>(content), std::move(onSuccess), std::move(onFailure));
}

WEventDispatcher* FBConnectHelper::shareByDialog(const ShareImageByDialog& content, OnSuccess onSuccess,
                                                 OnFailure onFailure) {
    return request(std::make_unique<FBShareImageByDialogReq>(content), std::move(onSuccess), std::move(onFailure));
}

WEventDispatcher* FBConnectHelper::shareByGraphApi(const ShareContentByGraph& content, OnSuccess onSuccess,
                                                   OnFailure onFailure) {
    return request(std::make_unique<FBShareByGraphReq>(content), std::move(onSuccess), std::move(onFailure));
}

WEventDispatcher* FBConnectHelper::request(std::unique_ptr<FBReq> newRequest, OnSuccess onSuccess,
                                           OnFailure onFailure) {
    // The pointer is taken now because the move below leaves newRequest null.
    WEventDispatcher* dispatcher = newRequest.get();
    // Listeners go on before the request is queued: an idle queue submits it inside pushReq(), and
    // a refused submission raises the failure event there and then.
    if (onSuccess) {
        dispatcher->addEventListener(
            kEventTypeFBReqSuccess, this,
            [action = std::move(onSuccess)](const FBReqEvent& event) { action(event.result); });
    }
    if (onFailure)
        dispatcher->addEventListener(kEventTypeFBReqFailed, this, std::move(onFailure));
    FBReqQueue::getInstance().pushReq(std::move(newRequest));
    return dispatcher;
}

} // namespace qel
