#pragma once

#include "framework/core/config/Platforms.h"
#include "framework/platform/shop/ChannelShopMan.h"
#include "framework/platform/shop/mol/MOLPurchaseHelper.h"
#include "framework/platform/shop/mol/MOLRecords.h"

#include <optional>

namespace qel {

/// How both MOL channels sell: the game server opens a payment, and the player pays on its web page.
class MOLShopMan : public ShopMan {
public:
    void init() override;

private:
    void doBuyProduct(const ShopProduct& product) override;
    void onPostBeginPurchase(bool ok, const ShopBeginPurchaseRes& result) override;
    void onFinishBuyProduct(const MOLOnFinishPayEvent& event);
    void onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes& result) override;

    /// Of the payment that the server opened for the purchase under way, until its report comes; empty while there is
    /// none. Both channels hear every report, and know their own by it.
    std::optional<std::string> _paymentId;
};

/// Sells for the points in a MOL wallet.
class MOLPointsWalletShopMan
    : public ChannelShopMan<PurchasePlatform::MOLPointsWallet, MOLPointsWalletShopConfig, MOLShopMan> {
public:
    static MOLPointsWalletShopMan& getInstance();
};

/// Sells for prepaid MOL cards, whose value need not be a product's price.
class MOLPointsCardShopMan
    : public ChannelShopMan<PurchasePlatform::MOLPointsCard, MOLPointsCardShopConfig, MOLShopMan> {
public:
    static MOLPointsCardShopMan& getInstance();

    /// The amount paid, at the rate of the first product that it covers, or else of the last.
    [[nodiscard]] int64_t calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* result,
                                                         const ShopProduct& product, int percent) const override;
};

} // namespace qel
