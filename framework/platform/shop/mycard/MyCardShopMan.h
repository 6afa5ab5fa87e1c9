#pragma once

#include "framework/core/config/Platforms.h"
#include "framework/platform/shop/ChannelShopMan.h"
#include "framework/platform/shop/mycard/MyCardRecords.h"

namespace qel {

/// Sells through MyCard. Its SDK reports no result, so every payment that ends goes to the game server to decide.
class MyCardShopMan : public ChannelShopMan<PurchasePlatform::MyCard, MyCardShopConfig> {
public:
    static MyCardShopMan& getInstance();

    void init() override;

private:
    void onShopConfig(const MyCardShopConfig& config) override;
    void doBuyProduct(const ShopProduct& product) override;
    void onFinishBuyProduct();
    void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes& result) override;

    /// The transaction id of the latest purchase.
    std::string _orderId;
};

} // namespace qel
