#include "framework/platform/shop/googleplay/GooglePlayShopMan.h"

#include "engine/base/Renewable.h"
#include "framework/platform/shop/googleplay/GooglePlayPurchaseHelper.h"

namespace qel {
namespace {

using Billing = GooglePlayPurchaseHelper;

TransactionRecord toRecord(const GooglePlayPurchase& purchase) {
    TransactionRecord record;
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
    sendVerifyPurchases();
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
    Billing::purchase(product.productId, asChannelProduct(product).skuType, "");
}

void GooglePlayShopMan::onFinishPurchase(const GooglePlayFinishPurchaseEvent& event) {
    if (!event.succeeded())
        onPostBuyProductFailed();
    else if (event.purchase)
        Billing::consume(*event.purchase);
}

void GooglePlayShopMan::onFinishConsume(const GooglePlayFinishConsumeEvent& event) {
    if (!event.succeeded()) {
        if (event.purchase)
            onPostBuyProductFailed();
        return sendVerifyPurchases();
    }
    if (!event.purchase)
        return;
    _pendingPurchases.add(toRecord(*event.purchase));
    if (_shopReqToServerCallback) {
        sendVerifyPurchases();
        onPostBuyProductSuccess(event.purchase->sku, event.purchase->orderId);
    }
}

void GooglePlayShopMan::sendVerifyPurchases() const {
    for (const TransactionRecord& record : _pendingPurchases.all()) {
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
    _pendingPurchases.remove(verdict->orderId);
    if (ok)
        onPostVerifyPurchaseSuccess(result, verdict->orderId);
}

} // namespace qel
