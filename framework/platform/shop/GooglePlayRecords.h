#pragma once

#include "framework/platform/shop/ShopRecords.h"

#include <string>
#include <vector>

namespace qel {

/// A product sold through Google Play.
struct GooglePlayProduct : Record<GooglePlayProduct, ShopProduct> {
    std::string skuType; ///< "inapp" for a consumable, "subs" for a subscription.

    static void fields(auto& self, auto&& field) { field("skuType", self.skuType); }
};

/// The products sold through Google Play.
struct GooglePlayShopConfig : Record<GooglePlayShopConfig, ShopConfig> {
    std::vector<GooglePlayProduct> products;

    static void fields(auto& self, auto&& field) { field("products", self.products); }
};

/// A Google Play purchase, for the game server to check.
struct GooglePlayVerifyPurchaseReq : Record<GooglePlayVerifyPurchaseReq, ShopVerifyPurchaseReq> {
    std::string packageName;
    std::string purchaseData; ///< The JSON text that the store has signed.
    std::string signature;
    std::string orderId;

    static void fields(auto& self, auto&& field) {
        field("packageName", self.packageName);
        field("purchaseData", self.purchaseData);
        field("signature", self.signature);
        field("orderId", self.orderId);
    }
};

/// The server's verdict on a Google Play purchase.
struct GooglePlayVerifyPurchaseRes : Record<GooglePlayVerifyPurchaseRes, ShopVerifyPurchaseRes> {
    std::string orderId;

    static void fields(auto& self, auto&& field) { field("orderId", self.orderId); }
};

} // namespace qel
