#pragma once

#include "framework/core/streams/Record.h"

#include <string>

namespace qel {

/// One product of a payment channel.
struct ShopProduct : Record<ShopProduct> {
    int type = 0; ///< The tab that it is sold on; 0 counts as bought virtual currency.
    std::string productId;
    std::string icon;
    int itemId = 0;
    unsigned quantity = 0;
    unsigned originQuantity = 0; ///< The amount before the bonus.
    unsigned discount = 0;       ///< The bonus, in per cent.
    std::string price;           ///< As shown to the player.
    std::string currency;
    unsigned char bestValue = 0;  ///< A flag, which travels as a number.
    unsigned char showInShop = 0; ///< A flag, which travels as a number.

    static void fields(auto& self, auto&& field) {
        field("type", self.type);
        field("productId", self.productId);
        field("icon", self.icon);
        field("itemId", self.itemId);
        field("quantity", self.quantity);
        field("originQuantity", self.originQuantity);
        field("discount", self.discount);
        field("price", self.price);
        field("currency", self.currency);
        field("bestValue", self.bestValue);
        field("showInShop", self.showInShop);
    }
};

/// The base of each channel's configuration.
struct ShopConfig : Record<ShopConfig> {};

/// The base of whatever a channel has to tell the game server.
struct ShopServerReq : Record<ShopServerReq> {
    std::string countryCode;
    std::string productId;

    static void fields(auto& self, auto&& field) {
        field("countryCode", self.countryCode);
        field("productId", self.productId);
    }
};

/// The base of the requests to check and deliver a purchase.
struct ShopVerifyPurchaseReq : ShopServerReq {};

/// The base of the requests to open a payment.
struct ShopBeginPurchaseReq : ShopServerReq {};

/// The base of the server's verdicts on a purchase.
struct ShopVerifyPurchaseRes : Record<ShopVerifyPurchaseRes> {
    int purchasePlatform = 0;
    std::string productId;

    static void fields(auto& self, auto&& field) {
        field("purchasePlatform", self.purchasePlatform);
        field("productId", self.productId);
    }
};

/// The base of the server's answers to a request to open a payment.
struct ShopBeginPurchaseRes : Record<ShopBeginPurchaseRes> {
    int purchasePlatform = 0;

    static void fields(auto& self, auto&& field) { field("purchasePlatform", self.purchasePlatform); }
};

} // namespace qel
