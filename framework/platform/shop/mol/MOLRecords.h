#pragma once

#include "framework/platform/shop/LevelledShopConfig.h"

namespace qel {

/// A product sold through MOL. The two channels write its price in the currency's fraction units differently.
template <typename Price>
struct MOLProduct : Record<MOLProduct<Price>, ShopProduct> {
    std::string description;
    Price priceInFractionUnit{};

    static void fields(auto& self, auto&& field) {
        field("description", self.description);
        field("priceInFractionUnit", self.priceInFractionUnit);
    }
};

using MOLPointsWalletProduct = MOLProduct<std::string>;
using MOLPointsCardProduct = MOLProduct<int64_t>;
using MOLPointsWalletShopConfig = LevelledShopConfig<MOLPointsWalletProduct>;
using MOLPointsCardShopConfig = LevelledShopConfig<MOLPointsCardProduct>;

/// Asks the game server to open a payment with MOL.
struct MOLBeginPurchaseReq : Record<MOLBeginPurchaseReq, ShopBeginPurchaseReq> {
    int purchasePlatform = 0;

    static void fields(auto& self, auto&& field) { field("purchasePlatform", self.purchasePlatform); }
};

/// The page on which the player pays.
struct MOLBeginPurchaseRes : Record<MOLBeginPurchaseRes, ShopBeginPurchaseRes> {
    std::string returnUrl;
    std::string paymentUrl;
    std::string paymentId;

    static void fields(auto& self, auto&& field) {
        field("returnUrl", self.returnUrl);
        field("paymentUrl", self.paymentUrl);
        field("paymentId", self.paymentId);
    }
};

/// A MOL payment, for the game server to check.
struct MOLVerifyPurchaseReq : Record<MOLVerifyPurchaseReq, ShopVerifyPurchaseReq> {
    int purchasePlatform = 0;
    std::string paymentId;

    static void fields(auto& self, auto&& field) {
        field("purchasePlatform", self.purchasePlatform);
        field("paymentId", self.paymentId);
    }
};

/// The server's verdict on a MOL payment.
struct MOLVerifyPurchaseRes : Record<MOLVerifyPurchaseRes, ShopVerifyPurchaseRes> {
    std::string paymentId;
    int64_t amount = 0; ///< What was paid, in fraction units.

    static void fields(auto& self, auto&& field) {
        field("paymentId", self.paymentId);
        field("amount", self.amount);
    }
};

} // namespace qel
