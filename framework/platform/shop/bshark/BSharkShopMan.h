#pragma once

#include "framework/core/config/Platforms.h"
#include "framework/platform/shop/ChannelShopMan.h"
#include "framework/platform/shop/bshark/BSharkPurchaseHelper.h"
#include "framework/platform/shop/bshark/BSharkRecords.h"

namespace qel {

/// Sells for premium text messages, sent one after the other. The operator may be slow to report them, so for ten
/// minutes a purchase that the game server rejects is sent to it again.
class BSharkShopMan : public ChannelShopMan<PurchasePlatform::BShark, BSharkShopConfig> {
public:
    static BSharkShopMan& getInstance();

    void init() override;

private:
    void onShopConfig(const BSharkShopConfig& config) override;
    void doBuyProduct(const ShopProduct& product) override;
    void onFinishBuyProduct(const BSharkOnFinishPayEvent& event);
    void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes& result) override;

    [[nodiscard]] BSharkVerifyPurchaseReq makeRequest() const;
    [[nodiscard]] std::string joinOrderIds() const;

    /// Of the messages sent for the latest purchase.
    std::vector<std::string> _orderIds;
    /// When its last message was reported, in seconds.
    int64_t _lastPayTime = 0;
};

} // namespace qel
