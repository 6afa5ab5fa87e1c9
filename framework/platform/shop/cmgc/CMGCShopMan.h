#pragma once

#include "framework/core/config/Platforms.h"
#include "framework/platform/shop/ChannelShopMan.h"
#include "framework/platform/shop/cmgc/CMGCPurchaseHelper.h"
#include "framework/platform/shop/cmgc/CMGCRecords.h"

namespace qel {

/// Sells through China Mobile's game billing, which gives no order ids.
class CMGCShopMan : public ChannelShopMan<PurchasePlatform::CMGC, CMGCShopConfig> {
public:
    static CMGCShopMan& getInstance();

    void init() override;

private:
    void doBuyProduct(const ShopProduct& product) override;
    void onBillingResult(const CMGCBillingResultEvent& event);
    void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes& result) override;
};

} // namespace qel
