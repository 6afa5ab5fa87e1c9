#pragma once

#include "framework/platform/shop/PurchaseHelper.h"
#include "framework/platform/shop/googleplay/GooglePlayEvents.h"
#include "framework/platform/shop/googleplay/android/GoogleIABBridge.h"

namespace qel {

/// The billing service of the Java part: requests go down to it, and its answers are raised here as events.
class GooglePlayPurchaseHelper : public PurchaseHelper<GooglePlayPurchaseHelper> {
public:
    static constexpr auto init = qel_android_googleiab_init;
    static constexpr auto queryInventory = qel_android_googleiab_queryInventory;
    static constexpr auto purchase = qel_android_googleiab_purchase;
    static constexpr auto consume = qel_android_googleiab_consume;

    void finishInit(int result);
    void finishQueryInventory(int result, const GooglePlayInventory* inventory);
    void finishPurchase(int result, const GooglePlayPurchase* purchase);
    void finishConsume(int result, const GooglePlayPurchase* purchase);
};

} // namespace qel
