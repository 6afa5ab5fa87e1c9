#pragma once

#include "framework/core/events/WEventDispatcher.h"
#include "framework/platform/shop/googleplay/GooglePlayEvents.h"
#include "framework/platform/shop/googleplay/android/GoogleIABBridge.h"

namespace qel {

/// The billing service of the Java part: requests go down to it, and its answers are raised here as events.
class GooglePlayPurchaseHelper : public WEventDispatcher {
public:
    static GooglePlayPurchaseHelper& getInstance();

    static void init(bool debugLogging) { qel_android_googleiab_init(debugLogging); }
    static void queryInventory(const std::vector<std::string>& inappSkus, const std::vector<std::string>& subsSkus) {
        qel_android_googleiab_queryInventory(inappSkus, subsSkus);
    }
    static void purchase(const std::string& sku, const std::string& skuType, const std::string& developerPayload) {
        qel_android_googleiab_purchase(sku, skuType, developerPayload);
    }
    static void consume(const GooglePlayPurchase& purchase) { qel_android_googleiab_consume(purchase); }

    void finishInit(int result);
    void finishQueryInventory(int result, const GooglePlayInventory* inventory);
    void finishPurchase(int result, const GooglePlayPurchase* purchase);
    void finishConsume(int result, const GooglePlayPurchase* purchase);
};

} // namespace qel
