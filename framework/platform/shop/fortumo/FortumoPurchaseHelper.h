#pragma once

#include "framework/platform/shop/PurchaseHelper.h"
#include "framework/platform/shop/fortumo/FortumoRecords.h"

namespace qel {

inline constexpr char kEventTypeFortumoOnFinishPay[] = "kEventTypeFortumoOnFinishPay";

/// The end of a payment.
struct FortumoOnFinishPayEvent : WEvent {
    FortumoOnFinishPayEvent(int code, FortumoPayment paid, std::string text)
        : WEvent(kEventTypeFortumoOnFinishPay), result(code), payment(std::move(paid)), extraText(std::move(text)) {}

    int result; ///< 0 is success.
    FortumoPayment payment;
    std::string extraText;
};

void qel_android_fortumo_init(const std::string& serviceId, const std::string& inAppSecret, bool debugLogging);
void qel_android_fortumo_pay(int productKind, const std::string& displayName, const std::string& productId,
                             const std::string& price, const std::string& currency, float priceFactor, int iconId);

/// The bridge to Fortumo's SDK.
class FortumoPurchaseHelper : public PurchaseHelper<FortumoPurchaseHelper> {
public:
    static constexpr auto init = qel_android_fortumo_init;
    static constexpr auto pay = qel_android_fortumo_pay;

    void onFinishPay(int result, const FortumoPayment& payment, const std::string& extraText) {
        dispatchEvent(FortumoOnFinishPayEvent(result, payment, extraText));
    }
};

} // namespace qel
