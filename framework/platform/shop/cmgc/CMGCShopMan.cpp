#include "framework/platform/shop/cmgc/CMGCShopMan.h"

#include "engine/base/Renewable.h"

namespace qel {

CMGCShopMan& CMGCShopMan::getInstance() {
    static engine::Renewable<CMGCShopMan> instance;
    return *instance;
}

void CMGCShopMan::init() {
    CMGCPurchaseHelper::init();
    CMGCPurchaseHelper::getInstance().addEventListener(kEventTypeCMGCBillingResult, this,
                                                       &CMGCShopMan::onBillingResult);
}

void CMGCShopMan::doBuyProduct(const ShopProduct& product) {
    const Product own = asChannelProduct(product);
    CMGCPurchaseHelper::doBilling(own.useSms != 0, own.isRepeated != 0, own.billingIndex);
}

void CMGCShopMan::onBillingResult(const CMGCBillingResultEvent& event) {
    if (event.result != 0 || !_buyingProduct)
        return onPostBuyProductFailed();
    CMGCVerifyPurchaseReq request;
    submitPayment(request, {});
}

void CMGCShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes& result) {
    if (ok)
        onPostVerifyPurchaseSuccess(result, {});
}

} // namespace qel
