#pragma once

#include "framework/platform/shop/PurchaseHelper.h"

namespace qel {

inline constexpr char kEventTypeCMGCBillingResult[] = "kEventTypeCMGCBillingResult";

/// The end of a billing.
struct CMGCBillingResultEvent : WEvent {
    CMGCBillingResultEvent(int code, std::string message)
        : WEvent(kEventTypeCMGCBillingResult), result(code), text(std::move(message)) {}

    int result; ///< 0 is success.
    std::string text;
};

void qel_android_cmgc_billing_init();
void qel_android_cmgc_billing_doBilling(bool useSms, bool isRepeated, const std::string& billingIndex);
/// Whether that charge point has been paid before.
bool qel_android_cmgc_billing_getActivateFlag(const std::string& billingIndex);
bool qel_android_cmgc_billing_isMusicEnabled();

/// The bridge to China Mobile's game billing SDK.
class CMGCPurchaseHelper : public PurchaseHelper<CMGCPurchaseHelper> {
public:
    static constexpr auto init = qel_android_cmgc_billing_init;
    static constexpr auto doBilling = qel_android_cmgc_billing_doBilling;
    static constexpr auto getActivateFlag = qel_android_cmgc_billing_getActivateFlag;
    static constexpr auto isMusicEnabled = qel_android_cmgc_billing_isMusicEnabled;

    void onBillingResult(int result, const std::string& text) { dispatchEvent(CMGCBillingResultEvent(result, text)); }
};

} // namespace qel
