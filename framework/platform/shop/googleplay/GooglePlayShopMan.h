#pragma once

#include "framework/core/config/Platforms.h"
#include "framework/platform/shop/ChannelShopMan.h"
#include "framework/platform/shop/GooglePlayRecords.h"
#include "framework/platform/shop/googleplay/GooglePlayEvents.h"
#include "framework/platform/shop/googleplay/PendingPurchases.h"

namespace qel {

/// Sells through Google Play. A purchase is paid, consumed at once, and then sent to the game server, one request at a
/// time and again at each resend moment while its buyer is logged in, until that has given its verdict.
class GooglePlayShopMan : public ChannelShopMan<PurchasePlatform::GooglePlay, GooglePlayShopConfig> {
public:
    static GooglePlayShopMan& getInstance();

    ~GooglePlayShopMan() override;

    void init() override;

private:
    void onShopConfig(const GooglePlayShopConfig& config) override;
    void doBuyProduct(const ShopProduct& product) override;
    void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes& result) override;
    void onPostVerifyPurchaseEnded(const ShopVerifyPurchaseReq& request) override;
    void doCheckUnfinishedPurchases() override { sendVerifyPurchases(); }

    void queryInventory() const;
    void sendVerifyPurchases();

    void onFinishInit(const GooglePlayFinishInitEvent& event);
    void onFinishQueryInventory(const GooglePlayFinishQueryInventoryEvent& event);
    void onFinishPurchase(const GooglePlayFinishPurchaseEvent& event);
    void onFinishConsume(const GooglePlayFinishConsumeEvent& event);

    /// The billing service has reported a successful set-up.
    bool _initialized = false;
    /// Who was logged in when the latest purchase started.
    int64_t _buyingPlayerId = 0;
    /// The buyers of the paid orders that are not yet consumed, by order id.
    std::map<std::string, int64_t> _buyers;
    PendingPurchases _pendingPurchases;
};

} // namespace qel
