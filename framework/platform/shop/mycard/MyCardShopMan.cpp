#include "framework/platform/shop/mycard/MyCardShopMan.h"

#include "engine/base/Renewable.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/platform/shop/mycard/MyCardPurchaseHelper.h"

namespace qel {
namespace {

constexpr unsigned kOrderIdLength = 16;
constexpr char kOrderIdLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

} // namespace

MyCardShopMan& MyCardShopMan::getInstance() {
    static engine::Renewable<MyCardShopMan> instance;
    return *instance;
}

void MyCardShopMan::init() {
    MyCardPurchaseHelper::getInstance().addEventListener(kEventTypeMyCardOnFinishPay, this,
                                                         &MyCardShopMan::onFinishBuyProduct);
}

void MyCardShopMan::onShopConfig(const MyCardShopConfig& config) {
    if (!config.gameId.empty() && !config.companySecurityKey.empty())
        MyCardPurchaseHelper::init(config.gameId, config.companySecurityKey, config.isTestServer != 0);
}

void MyCardShopMan::doBuyProduct(const ShopProduct& product) {
    _orderId.clear();
    CommonUtils::randomStr(_orderId, kOrderIdLength, kOrderIdLetters);
    MyCardPurchaseHelper::pay(asChannelProduct(product).productDesc, product.price, _orderId, "1");
}

void MyCardShopMan::onFinishBuyProduct() {
    MyCardVerifyPurchaseReq request;
    request.cpTxId = _orderId;
    submitPayment(request, _orderId);
}

void MyCardShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes& result) {
    if (ok)
        onPostVerifyPurchaseSuccess(result, _orderId);
}

} // namespace qel
