#include "framework/platform/shop/fortumo/FortumoShopMan.h"

#include "engine/base/Renewable.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace qel {

FortumoShopMan& FortumoShopMan::getInstance() {
    static engine::Renewable<FortumoShopMan> instance;
    return *instance;
}

void FortumoShopMan::init() {
    FortumoPurchaseHelper::getInstance().addEventListener(kEventTypeFortumoOnFinishPay, this,
                                                          &FortumoShopMan::onFinishBuyProduct);
}

void FortumoShopMan::onShopConfig(const FortumoShopConfig& config) {
    if (!config.serviceId.empty() && !config.inAppSecret.empty())
        FortumoPurchaseHelper::init(config.serviceId, config.inAppSecret, false);
}

void FortumoShopMan::doBuyProduct(const ShopProduct& product) {
    FortumoPurchaseHelper::pay(0, asChannelProduct(product).displayNameOnReceipt, product.productId, product.price,
                               product.currency, static_cast<float>(_discountPercent) / kFullPercent, 0);
}

void FortumoShopMan::onFinishBuyProduct(const FortumoOnFinishPayEvent& event) {
    if (event.result != 0)
        return onPostBuyProductFailed();
    FortumoVerifyPurchaseReq request;
    static_cast<FortumoPayment&>(request) = event.payment;
    submitPayment(request, std::to_string(request.messageId));
}

void FortumoShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes& result) {
    if (const auto* verdict = dynamic_cast<const FortumoVerifyPurchaseRes*>(&result); ok && verdict)
        onPostVerifyPurchaseSuccess(result, std::to_string(verdict->messageId));
}

int64_t FortumoShopMan::calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* result, const ShopProduct&,
                                                       int) const {
    constexpr int kDecimal = 10;
    constexpr int64_t kMostCredits = std::numeric_limits<int64_t>::max() / kFullPercent;
    const auto* verdict = dynamic_cast<const FortumoVerifyPurchaseRes*>(result);
    if (!verdict)
        return 0;
    const int64_t credits = std::strtoll(verdict->creditAmount.c_str(), nullptr, kDecimal);
    return std::clamp<int64_t>(credits, 0, kMostCredits) * kFullPercent;
}

} // namespace qel
