#pragma once

#include "framework/platform/shop/LevelledShopConfig.h"

namespace qel {

/// A product that is paid for with premium text messages.
struct BSharkProduct : Record<BSharkProduct, ShopProduct> {
    std::string requestPrice; ///< The price code of one message.
    int requestTimes = 0;     ///< How many messages it takes.

    static void fields(auto& self, auto&& field) {
        field("requestPrice", self.requestPrice);
        field("requestTimes", self.requestTimes);
    }
};

/// The game's account with BShark, and its products.
struct BSharkShopConfig : Record<BSharkShopConfig, LevelledShopConfig<BSharkProduct>> {
    std::string bsharkAppId;
    std::string bsharkAppKey;

    static void fields(auto& self, auto&& field) {
        field("bsharkAppId", self.bsharkAppId);
        field("bsharkAppKey", self.bsharkAppKey);
    }
};

/// The messages of a purchase, for the game server to check.
struct BSharkVerifyPurchaseReq : Record<BSharkVerifyPurchaseReq, ShopVerifyPurchaseReq> {
    std::vector<std::string> orderIds; ///< One for each message, in sending order.

    static void fields(auto& self, auto&& field) { field("orderIds", self.orderIds); }
};

/// The server's verdict on those messages.
struct BSharkVerifyPurchaseRes : Record<BSharkVerifyPurchaseRes, ShopVerifyPurchaseRes> {
    std::vector<std::string> orderIds;

    static void fields(auto& self, auto&& field) { field("orderIds", self.orderIds); }
};

} // namespace qel
