#pragma once

#include "framework/platform/shop/PurchaseHelper.h"

namespace qel {

inline constexpr char kEventTypeMOLOnFinishPay[] = "kEventTypeMOLOnFinishPay";

/// The payment page has closed.
struct MOLOnFinishPayEvent : WEvent {
    MOLOnFinishPayEvent(bool hasFailed, std::string id)
        : WEvent(kEventTypeMOLOnFinishPay), failed(hasFailed), paymentId(std::move(id)) {}

    bool failed;
    std::string paymentId;
};

void qel_android_molpay_openWebView(int width, int height, const std::string& paymentUrl, const std::string& returnUrl,
                                    const std::string& paymentId);

/// The bridge to the web view that shows MOL's payment page.
class MOLPurchaseHelper : public PurchaseHelper<MOLPurchaseHelper> {
public:
    static constexpr auto openWebView = qel_android_molpay_openWebView;

    void onFinishPay(bool failed, const std::string& paymentId) {
        dispatchEvent(MOLOnFinishPayEvent(failed, paymentId));
    }
};

} // namespace qel
