#include "framework/platform/shop/bshark/BSharkShopMan.h"

#include "engine/base/Renewable.h"
#include "framework/core/util/Time.h"

#include <fmt/format.h>

namespace qel {
namespace {

constexpr int64_t kResendSeconds = 600;

} // namespace

BSharkShopMan& BSharkShopMan::getInstance() {
    static engine::Renewable<BSharkShopMan> instance;
    return *instance;
}

void BSharkShopMan::init() {
    BSharkPurchaseHelper::getInstance().addEventListener(kEventTypeBSharkOnFinishPay, this,
                                                         &BSharkShopMan::onFinishBuyProduct);
}

void BSharkShopMan::onShopConfig(const BSharkShopConfig& config) {
    if (!config.bsharkAppId.empty() && !config.bsharkAppKey.empty())
        BSharkPurchaseHelper::init(config.bsharkAppId, config.bsharkAppKey);
}

void BSharkShopMan::doBuyProduct(const ShopProduct& product) {
    _orderIds.clear();
    BSharkPurchaseHelper::pay(asChannelProduct(product).requestPrice);
}

void BSharkShopMan::onFinishBuyProduct(const BSharkOnFinishPayEvent& event) {
    if (!event.succeeded())
        return onPostBuyProductFailed();
    if (!_buyingProduct || !_shopReqToServerCallback)
        return;
    _orderIds.emplace_back(event.orderId);
    if (const Product product = asChannelProduct(*_buyingProduct); std::ssize(_orderIds) < product.requestTimes)
        return BSharkPurchaseHelper::pay(product.requestPrice);

    _lastPayTime = Time::getTimeInSeconds();
    BSharkVerifyPurchaseReq request = makeRequest();
    submitPayment(request, joinOrderIds());
}

void BSharkShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes& result) {
    if (ok) {
        onPostVerifyPurchaseSuccess(result, joinOrderIds());
    } else if (_buyingProduct && Time::getTimeInSeconds() < _lastPayTime + kResendSeconds) {
        BSharkVerifyPurchaseReq request = makeRequest();
        sendToServer(request, _buyingProduct->productId);
    }
}

BSharkVerifyPurchaseReq BSharkShopMan::makeRequest() const {
    BSharkVerifyPurchaseReq request;
    request.orderIds = _orderIds;
    return request;
}

std::string BSharkShopMan::joinOrderIds() const {
    return fmt::format("{}", fmt::join(_orderIds, "&"));
}

} // namespace qel
