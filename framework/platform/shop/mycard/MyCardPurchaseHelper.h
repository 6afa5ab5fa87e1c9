#pragma once

#include "framework/platform/shop/PurchaseHelper.h"

namespace qel {

/// A payment has ended; the SDK does not tell how.
inline constexpr char kEventTypeMyCardOnFinishPay[] = "kEventTypeMyCardOnFinishPay";

void qel_android_mycard_init(const std::string& gameId, const std::string& companySecurityKey, bool isTestServer);
void qel_android_mycard_changeRealm(const std::string& id, const std::string& name);
void qel_android_mycard_changeCharacter(const std::string& id, const std::string& name);
void qel_android_mycard_pay(const std::string& productDesc, const std::string& price, const std::string& cpTxId,
                            const std::string& count);

/// The bridge to MyCard's SDK.
class MyCardPurchaseHelper : public PurchaseHelper<MyCardPurchaseHelper> {
public:
    static constexpr auto init = qel_android_mycard_init;
    static constexpr auto changeRealm = qel_android_mycard_changeRealm;
    static constexpr auto changeCharacter = qel_android_mycard_changeCharacter;
    static constexpr auto pay = qel_android_mycard_pay;

    void onFinishPay() { dispatchEvent(kEventTypeMyCardOnFinishPay); }
};

} // namespace qel
