#pragma once

#include "framework/platform/shop/LevelledShopConfig.h"

namespace qel {

/// A product sold through Fortumo.
struct FortumoProduct : Record<FortumoProduct, ShopProduct> {
    std::string displayNameOnReceipt;

    static void fields(auto& self, auto&& field) { field("displayNameOnReceipt", self.displayNameOnReceipt); }
};

/// The Fortumo service and its products.
struct FortumoShopConfig : Record<FortumoShopConfig, LevelledShopConfig<FortumoProduct>> {
    std::string serviceId;
    std::string inAppSecret;

    static void fields(auto& self, auto&& field) {
        field("serviceId", self.serviceId);
        field("inAppSecret", self.inAppSecret);
    }
};

/// What Fortumo tells of a payment; the request and the verdict both carry it.
struct FortumoPayment {
    std::string paymentCode;
    int64_t messageId = 0;
    std::string price;
    std::string currency;
    std::string creditAmount;
    std::string creditName;
};

/// A record of that base with a payment's keys.
template <typename Base>
struct FortumoPaymentRecord : Record<FortumoPaymentRecord<Base>, Base>, FortumoPayment {
    static void fields(auto& self, auto&& field) {
        field("paymentCode", self.paymentCode);
        field("messageId", self.messageId);
        field("price", self.price);
        field("currency", self.currency);
        field("creditAmount", self.creditAmount);
        field("creditName", self.creditName);
    }
};

using FortumoVerifyPurchaseReq = FortumoPaymentRecord<ShopVerifyPurchaseReq>;
using FortumoVerifyPurchaseRes = FortumoPaymentRecord<ShopVerifyPurchaseRes>;

} // namespace qel
