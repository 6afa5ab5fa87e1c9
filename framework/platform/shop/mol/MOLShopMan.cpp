#include "framework/platform/shop/mol/MOLShopMan.h"

#include "engine/app/Director.h"
#include "engine/base/Renewable.h"

#include <algorithm>

namespace qel {

void MOLShopMan::init() {
    MOLPurchaseHelper::getInstance().addEventListener(kEventTypeMOLOnFinishPay, this, &MOLShopMan::onFinishBuyProduct);
}

void MOLShopMan::doBuyProduct(const ShopProduct& product) {
    _paymentId.reset();
    MOLBeginPurchaseReq request;
    request.purchasePlatform = getPurchasePlatform();
    sendToServer(request, product.productId);
}

void MOLShopMan::onPostBeginPurchase(bool ok, const ShopBeginPurchaseRes& result) {
    const auto* page = dynamic_cast<const MOLBeginPurchaseRes*>(&result);
    if (!ok || !page)
        return;
    _paymentId = page->paymentId;
    const engine::Size frame = engine::Director::getInstance().getFrameSize();
    MOLPurchaseHelper::openWebView(static_cast<int>(frame.width), static_cast<int>(frame.height), page->paymentUrl,
                                   page->returnUrl, page->paymentId);
}

void MOLShopMan::onFinishBuyProduct(const MOLOnFinishPayEvent& event) {
    if (!_paymentId || event.paymentId != *_paymentId)
        return;
    _paymentId.reset();
    if (event.failed)
        return onPostBuyProductFailed();
    MOLVerifyPurchaseReq request;
    request.purchasePlatform = getPurchasePlatform();
    request.paymentId = event.paymentId;
    submitPayment(request, event.paymentId);
}

void MOLShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes& result) {
    if (const auto* verdict = dynamic_cast<const MOLVerifyPurchaseRes*>(&result); ok && verdict)
        onPostVerifyPurchaseSuccess(result, verdict->paymentId);
}

MOLPointsWalletShopMan& MOLPointsWalletShopMan::getInstance() {
    static engine::Renewable<MOLPointsWalletShopMan> instance;
    return *instance;
}

MOLPointsCardShopMan& MOLPointsCardShopMan::getInstance() {
    static engine::Renewable<MOLPointsCardShopMan> instance;
    return *instance;
}

int64_t MOLPointsCardShopMan::calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes* result, const ShopProduct&,
                                                             int percent) const {
    const auto* verdict = dynamic_cast<const MOLVerifyPurchaseRes*>(result);
    if (!verdict || _configProducts.empty())
        return 0;
    const auto isCovered = [verdict](const auto& product) { return product->priceInFractionUnit <= verdict->amount; };
    const Product& rate = **std::find_if(_configProducts.begin(), _configProducts.end() - 1, isCovered);
    if (rate.priceInFractionUnit == 0)
        return 0;
    return percent * verdict->amount * rate.quantity / rate.priceInFractionUnit / kFullPercent;
}

} // namespace qel
