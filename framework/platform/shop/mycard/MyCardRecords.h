#pragma once

#include "framework/platform/shop/LevelledShopConfig.h"

namespace qel {

/// A product sold through MyCard.
struct MyCardProduct : Record<MyCardProduct, ShopProduct> {
    std::string productDesc;

    static void fields(auto& self, auto&& field) { field("productDesc", self.productDesc); }
};

/// The game's account with MyCard, and its products.
struct MyCardShopConfig : Record<MyCardShopConfig, LevelledShopConfig<MyCardProduct>> {
    std::string gameId;
    std::string companySecurityKey;
    unsigned char isTestServer = 0; ///< A flag, which travels as a number.

    static void fields(auto& self, auto&& field) {
        field("gameId", self.gameId);
        field("companySecurityKey", self.companySecurityKey);
        field("isTestServer", self.isTestServer);
    }
};

/// A MyCard transaction, for the game server to check.
struct MyCardVerifyPurchaseReq : Record<MyCardVerifyPurchaseReq, ShopVerifyPurchaseReq> {
    std::string cpTxId; ///< The id that the game made up for it.

    static void fields(auto& self, auto&& field) { field("cpTxId", self.cpTxId); }
};

} // namespace qel
