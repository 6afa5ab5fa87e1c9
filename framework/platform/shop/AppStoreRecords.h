#pragma once

#include "framework/platform/shop/ShopRecords.h"

#include <string>
#include <vector>

namespace qel {

/// A product sold through the App Store.
struct AppStoreProduct : ShopProduct {};

/// The products sold through the App Store.
struct AppStoreShopConfig : Record<AppStoreShopConfig, ShopConfig> {
    std::vector<AppStoreProduct> products;

    static void fields(auto& self, auto&& field) { field("products", self.products); }
};

/// An App Store purchase, for the game server to check.
struct AppStoreVerifyPurchaseReq : Record<AppStoreVerifyPurchaseReq, ShopVerifyPurchaseReq> {
    std::string receipt;
    std::string transactionId;

    static void fields(auto& self, auto&& field) {
        field("receipt", self.receipt);
        field("transactionId", self.transactionId);
    }
};

/// The server's verdict on an App Store purchase.
struct AppStoreVerifyPurchaseRes : Record<AppStoreVerifyPurchaseRes, ShopVerifyPurchaseRes> {
    std::string transactionId;

    static void fields(auto& self, auto&& field) { field("transactionId", self.transactionId); }
};

} // namespace qel
