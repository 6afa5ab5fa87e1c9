/*
 * Checks the permissions before a request reaches Java, and raises its outcome as an event.
 */
#include "framework/platform/social/facebook/FBReq.h"

#include "framework/platform/social/facebook/FBConnectHelper.h"

namespace qel {

bool FBReq::submit() {
    FBPermissions permissions;
    bool read = true;
    getRequiredPermissions(permissions, read);

    FBConnectHelper& facebook = FBConnectHelper::getInstance();
    if (!permissions.empty() && !facebook.checkPermissions(permissions)) {
        // The login moves this request, still the queue's current one, back among the waiting
        // ones, and submit() runs again after it. Returning true keeps the queue from failing the
        // login, which is now current.
        facebook.login(&permissions, read);
        return true;
    }
    submitted = doSubmit();
    return submitted;
}

void FBReq::succeed() {
    dispatchEvent(FBReqEvent(kEventTypeFBReqSuccess, false, getResult()));
}

void FBReq::failed(bool cancelled) {
    dispatchEvent(FBReqEvent(kEventTypeFBReqFailed, cancelled, nullptr));
}

void FBReq::getRequiredPermissions(FBPermissions& permissions, bool& read) const {
    FBConnectHelper::getDefaultPermissions(permissions, read);
}

} // namespace qel
