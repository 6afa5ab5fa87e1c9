#pragma once

#include "framework/core/events/WEventDispatcher.h"
#include "framework/platform/social/facebook/FBResult.h"

namespace qel {

inline constexpr char kEventTypeFBReqSuccess[] = "kEventTypeFBReqSuccess";
inline constexpr char kEventTypeFBReqFailed[] = "kEventTypeFBReqFailed";

using FBPermissions = std::set<std::string>;

/// The outcome of a Facebook request.
struct FBReqEvent : WEvent {
    FBReqEvent(std::string_view eventType, bool wasCancelled, const FBResult* requestResult)
        : WEvent(eventType), cancelled(wasCancelled), result(requestResult) {}

    bool cancelled;
    /// Owned by the request; null on failure and for requests without a result.
    const FBResult* result;
};

/// One Facebook operation. It waits in `FBReqQueue` and raises its outcome on itself.
class FBReq : public WEventDispatcher {
public:
    /// Whether the Java part has the request.
    bool submitted = false;

    /// Hands the request over, or puts a login in front of it while a permission is missing. False when it failed.
    [[nodiscard]] bool submit();
    void succeed();
    void failed(bool cancelled);

    /// Takes the JSON answer of the Java part; false when it is not understood.
    [[nodiscard]] virtual bool onResponse(const std::string& /*response*/) { return true; }

protected:
    /// Adds what the request needs, the default permissions unless overridden. `read` is false for publishing.
    virtual void getRequiredPermissions(FBPermissions& permissions, bool& read) const;
    [[nodiscard]] virtual bool doSubmit() = 0;
    [[nodiscard]] virtual const FBResult* getResult() const { return nullptr; }
};

} // namespace qel
