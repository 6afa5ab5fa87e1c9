#include "framework/platform/shop/googleplay/GooglePlayShopMan.h"

#include "engine/base/Renewable.h"
#include "framework/platform/shop/googleplay/GooglePlayPurchaseHelper.h"

namespace qel {
namespace {

using Billing = GooglePlayPurchaseHelper;

TransactionRecord toRecord(const GooglePlayPurchase& purchase, int64_t buyer) {
    TransactionRecord record;
    record.userId = buyer;
    record.sku = purchase.sku;
    record.packageName = purchase.packageName;
    record.purchaseData = purchase.purchaseData;
    record.signature = purchase.signature;
    record.orderId = purchase.orderId;
    return record;
}

} // namespace

GooglePlayShopMan& GooglePlayShopMan::getInstance() {
    static engine::Renewable<GooglePlayShopMan> instance;
    return *instance;
}

GooglePlayShopMan::~GooglePlayShopMan() {
    Billing::getInstance().removeAllForListener(this);
}

void GooglePlayShopMan::init() {
    _initialized = false;
    _pendingPurchases.load();

    Billing& billing = Billing::getInstance();
    billing.addEventListener(kEventTypeGooglePlayFinishInit, this, &GooglePlayShopMan::onFinishInit);
    billing.addEventListener(kEventTypeGooglePlayFinishQueryInventory, this,
                             &GooglePlayShopMan::onFinishQueryInventory);
    billing.addEventListener(kEventTypeGooglePlayFinishPurchase, this, &GooglePlayShopMan::onFinishPurchase);
    billing.addEventListener(kEventTypeGooglePlayFinishConsume, this, &GooglePlayShopMan::onFinishConsume);
    Billing::init(false);
}

void GooglePlayShopMan::onFinishInit(const GooglePlayFinishInitEvent& event) {
    if (!event.succeeded())
        return;
    _initialized = true;
    if (!_configProducts.empty())
        queryInventory();
}

void GooglePlayShopMan::onShopConfig(const GooglePlayShopConfig&) {
    if (_initialized)
        queryInventory();
}

void GooglePlayShopMan::queryInventory() const {
    std::vector<std::string> inappSkus;
    std::vector<std::string> subsSkus;
    for (const auto& product : _configProducts) {
        if (product->skuType == kSkuTypeInApp)
            inappSkus.push_back(product->productId);
        else if (product->skuType == kSkuTypeSubscription)
            subsSkus.push_back(product->productId);
    }
    Billing::queryInventory(inappSkus, subsSkus);
}

void GooglePlayShopMan::onFinishQueryInventory(const GooglePlayFinishQueryInventoryEvent& event) {
    if (!event.succeeded() || !event.inventory)
        return;
    const auto& details = event.inventory->skuDetails;
    for (const auto& product : _configProducts) {
        if (const auto detail = details.find(product->productId); detail != details.end()) {
            product->price = detail->second.price;
            product->currency.clear(); // The store's text names the currency itself.
        }
    }
    // These were paid for, but the game ended before it could consume them.
    for (const auto& [sku, purchase] : event.inventory->purchases) {
        if (purchase.itemType == kSkuTypeInApp && purchase.purchaseState == GooglePlayPurchase::kStateCompleted)
            Billing::consume(purchase);
    }
}

void GooglePlayShopMan::doBuyProduct(const ShopProduct& product) {
    sendVerifyPurchases();
    _buyingPlayerId = getPlayerId();
    Billing::purchase(product.productId, asChannelProduct(product).skuType, "");
}

void GooglePlayShopMan::onFinishPurchase(const GooglePlayFinishPurchaseEvent& event) {
    if (!event.succeeded())
        onPostBuyProductFailed();
    else if (event.purchase) {
        _buyers[event.purchase->orderId] = _buyingPlayerId;
        Billing::consume(*event.purchase);
    }
}

void GooglePlayShopMan::onFinishConsume(const GooglePlayFinishConsumeEvent& event) {
    if (!event.succeeded()) {
        if (event.purchase)
            onPostBuyProductFailed();
        return sendVerifyPurchases();
    }
    if (!event.purchase)
        return;
    // One that the store handed in again belongs to whoever is logged in.
    const auto buyer = _buyers.extract(event.purchase->orderId);
    _pendingPurchases.add(toRecord(*event.purchase, buyer.empty() ? getPlayerId() : buyer.mapped()));
    if (_shopReqToServerCallback) {
        sendVerifyPurchases();
        onPostBuyProductSuccess(event.purchase->sku, event.purchase->orderId);
    }
}

void GooglePlayShopMan::sendVerifyPurchases() {
    if (!_shopReqToServerCallback)
        return;
    for (const TransactionRecord& record : _pendingPurchases.startVerifying(getPlayerId())) {
        GooglePlayVerifyPurchaseReq request;
        request.packageName = record.packageName;
        request.purchaseData = record.purchaseData;
        request.signature = record.signature;
        request.orderId = record.orderId;
        sendToServer(request, record.sku);
    }
}

void GooglePlayShopMan::onPostVerifyPurchase(bool ok, const ShopVerifyPurchaseRes& result) {
    const auto* verdict = dynamic_cast<const GooglePlayVerifyPurchaseRes*>(&result);
    if (!verdict)
        return;
    const std::optional<TransactionRecord> order = _pendingPurchases.take(verdict->orderId);
    // A verdict on an order that waits no more repeats an earlier one, and another player's purchase is not this
    // player's to hear of; the server has credited its buyer.
    if (ok && order && order->userId == getPlayerId())
        onPostVerifyPurchaseSuccess(result, verdict->orderId);
}

void GooglePlayShopMan::onPostVerifyPurchaseEnded(const ShopVerifyPurchaseReq& request) {
    if (const auto* order = dynamic_cast<const GooglePlayVerifyPurchaseReq*>(&request))
        _pendingPurchases.stopVerifying(order->orderId);
}

} // namespace qel
