#pragma once

#include "framework/core/config/Platforms.h"
#include "framework/platform/shop/ChannelShopMan.h"
#include "framework/platform/shop/fortumo/FortumoPurchaseHelper.h"

namespace qel {

/// Sells through Fortumo, which charges the player's phone bill. A payment's message id is its order id.
class FortumoShopMan : public ChannelShopMan<PurchasePlatform::Fortumo, FortumoShopConfig> {
public:
    static FortumoShopMan& getInstance();

    void init() override;
    /// The credits that the verdict names, in hundredths.
    [[nodiscard]] int64_t calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* result,
                                                         const ShopProduct& product, int percent) const override;

private:
    void onShopConfig(const FortumoShopConfig& config) override;
    void doBuyProduct(const ShopProduct& product) override;
    void onFinishBuyProduct(const FortumoOnFinishPayEvent& event);
    void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes& result) override;
};

} // namespace qel
