/*
 * Implements what the channel managers share: the product list with its prices, the activity check
 * and the course of a purchase. `buyProduct` remembers the product and lets the channel take the
 * payment, after which `submitPayment` sends it for verification and reports it to the game. The
 * server's answers return through `onBeginPurchase` and `onVerifyPurchase`.
 */
#include "framework/platform/shop/ShopMan.h"

#include "framework/core/util/ClientUtils.h"

#include <algorithm>
#include <charconv>

namespace qel {
namespace {

/// Reads a point as the decimal mark in every locale, so "1,99" is 1.
double firstNumberIn(std::string_view text) {
    // Skips a leading currency sign, so "$4.99" gives 4.99. Without a digit the search returns
    // `npos`; the clamp then removes the whole text and the result stays 0.
    text.remove_prefix(std::min(text.find_first_of("0123456789"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

int64_t ShopMan::calculateBoughtVirtualCurrency(const ShopVerifyPurchaseRes*, const ShopProduct& product,
                                                int percent) const {
    // Widening the quantity first keeps the multiplication from overflowing. The division drops
    // the fraction: 99 at 50 per cent gives 49.
    return int64_t{product.quantity} * percent / kFullPercent;
}

void ShopMan::setProducts(std::vector<ProductPtr> products) {
    _products = std::move(products);
    // Needs a non-empty list; the first product's currency stands for the whole channel.
    _currency = _products.front()->currency;
    _prices.clear();
    for (const ProductPtr& product : _products)
        _prices.push_back(firstNumberIn(product->price));
}

size_t ShopMan::indexOf(const std::string& productId) const {
    const auto hasId = [&](const ProductPtr& product) { return product->productId == productId; };
    return static_cast<size_t>(std::find_if(_products.begin(), _products.end(), hasId) - _products.begin());
}

ShopMan::ProductPtr ShopMan::getProduct(const std::string& productId) const {
    const size_t index = indexOf(productId);
    return index < _products.size() ? _products[index] : nullptr;
}

bool ShopMan::canActivate() const {
    return _shopReqToServerCallback && *_playerLevel >= _activeLevel;
}

// Each check calls a hook, even when the activity stays the same, so `onActivate` and
// `onDeactivate` must cope with repeated calls. The registry changes only after the hook has
// returned.
void ShopMan::checkActivate() {
    const bool canSell = !_products.empty() && canActivate();
    if (canSell)
        onActivate();
    else
        onDeactivate();
    activateShopMan(*this, canSell);
}

void ShopMan::buyProduct(const ProductPtr& product) {
    if (!product || !_shopReqToServerCallback)
        return;
    // Shares ownership, so the product survives a new configuration that arrives during the
    // payment. `submitPayment` later takes the product id from here.
    _buyingProduct = product;
    if (*_buyProductStartCallback)
        (*_buyProductStartCallback)();
    doBuyProduct(*_buyingProduct);
}

void ShopMan::onBeginPurchase(bool ok, const ShopBeginPurchaseRes& result) {
    if (!ok)
        onPostBuyProductFailed();
    // The channel's hook runs after a failure too, once the game has been told.
    onPostBeginPurchase(ok, result);
}

void ShopMan::onVerifyPurchase(bool ok, const ShopVerifyPurchaseRes& result) {
    if (!ok)
        onPostBuyProductFailed();
    onPostVerifyPurchase(ok, result);
}

bool ShopMan::sendToServer(ShopServerReq& request, const std::string& productId) const {
    if (!_shopReqToServerCallback)
        return false;
    request.countryCode = ClientUtils::getISOCountryCode();
    request.productId = productId;
    _shopReqToServerCallback(request);
    return true;
}

void ShopMan::submitPayment(ShopVerifyPurchaseReq& request, const std::string& orderId) {
    // `sendToServer` also fills in `request.productId`, which the report then reads. Success here
    // means that the payment was taken; the server's verdict comes later.
    if (_buyingProduct && sendToServer(request, _buyingProduct->productId))
        onPostBuyProductSuccess(request.productId, orderId);
}

void ShopMan::onPostBuyProductSuccess(const std::string& productId, const std::string& orderId) {
    const ProductPtr product = getProduct(productId);
    if (product && *_postBuyProductSuccessCallback)
        (*_postBuyProductSuccessCallback)(*this, *product, indexOf(productId), orderId);
}

void ShopMan::onPostBuyProductFailed() {
    if (*_buyProductFailedCallback)
        (*_buyProductFailedCallback)();
}

void ShopMan::onPostVerifyPurchaseSuccess(const ShopVerifyPurchaseRes& result, const std::string& orderId) {
    // Goes by the id in the verdict, not by `_buyingProduct`, so an order older than the latest
    // purchase still finds its product.
    const ProductPtr product = getProduct(result.productId);
    if (product && *_verifyPurchaseSuccessCallback)
        (*_verifyPurchaseSuccessCallback)(*this, result, *product, indexOf(result.productId), orderId);
}

} // namespace qel
