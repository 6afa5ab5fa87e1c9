#pragma once

#include "framework/platform/shop/LevelledShopConfig.h"

namespace qel {

/// A product sold through China Mobile's game billing.
struct CMGCProduct : Record<CMGCProduct, ShopProduct> {
    unsigned char useSms = 0;     ///< A flag, which travels as a number.
    unsigned char isRepeated = 0; ///< A flag, which travels as a number.
    std::string billingIndex;     ///< The SDK's charge point.

    static void fields(auto& self, auto&& field) {
        field("useSms", self.useSms);
        field("isRepeated", self.isRepeated);
        field("billingIndex", self.billingIndex);
    }
};

using CMGCShopConfig = LevelledShopConfig<CMGCProduct>;

/// A billed product, for the game server to check.
struct CMGCVerifyPurchaseReq : ShopVerifyPurchaseReq {};

} // namespace qel
