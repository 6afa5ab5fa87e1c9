/*
 * Offers the shop's products and turns Google Play purchases into gold or diamonds. A purchase is
 * first checked against the store's signature and then delivered, which credits the wallet and
 * records the order. Those records keep an order from being paid twice and show whether a product
 * has been bought before, which decides on the double quantity. App Store purchases are answered
 * with a refusal.
 */
#include "server/rewards/Shop.h"

#include "BuildSettings.h"
#include "framework/core/config/Platforms.h"
#include "framework/core/streams/JsonText.h"
#include "server/base/Secrets.h"
#include "server/players/Wallet.h"

#include <algorithm>

namespace server::shop {
namespace {

constexpr int kRefused = 1;
// Products of any other type are paid out in gold.
constexpr int kDiamondProduct = 0;

/// The part of a purchase that the store has signed.
struct Receipt : qel::Record<Receipt> {
    static constexpr int kPaid = 0;

    std::string orderId;
    std::string packageName;
    std::string productId;
    int purchaseState = kPaid;

    static void fields(auto& self, auto&& field) {
        field("orderId", self.orderId);
        field("packageName", self.packageName);
        field("productId", self.productId);
        field("purchaseState", self.purchaseState);
    }
};

// The signature covers the raw purchaseData text, so it is checked on that text before decoding.
// The order and product ids in the claim stand outside the signed text; they must equal the signed
// ones because deliver goes by the claim's.
bool isGenuine(const qel::GooglePlayVerifyPurchaseReq& claim) {
    Receipt receipt;
    return secrets::isSignature(claim.signature, claim.purchaseData, settings::kStoreSigningKey) &&
           qel::decodeJson(claim.purchaseData, receipt) && receipt.purchaseState == Receipt::kPaid &&
           receipt.packageName == settings::kPackageName && receipt.orderId == claim.orderId &&
           receipt.productId == claim.productId;
}

/// Whether the caller has got what the order is for, now or earlier.
bool deliver(Call& call, const qel::GooglePlayVerifyPurchaseReq& order) {
    // An order that is already recorded credits nothing more. Its owner still gets a success, so a
    // client that lost the first answer can finish the purchase, while another user is refused.
    if (const auto earlier = call.db.find<Purchase>("orderId = ?", order.orderId))
        return earlier->userId == call.userId;
    const auto& products = call.catalog.shop.products;
    const auto product = std::ranges::find(products, order.productId, &qel::ShopProduct::productId);
    // Nothing is recorded for a product that the catalog lacks, so the same order can still be
    // delivered once the product is there.
    if (product == products.end())
        return false;

    // Must be asked before the new purchase is saved, which would itself count as an earlier one.
    const bool isFirst = !call.db.contains<Purchase>("userId = ? AND productId = ?", call.userId, order.productId);
    // The first purchase of each product counts double: a quantity of 500 gives 1000, and 500 from
    // then on. Widening to 64 bits before multiplying keeps the doubling from overflowing an int.
    wallet::credit(call, call.userId, product->type == kDiamondProduct ? Currency::Diamonds : Currency::Gold,
                   int64_t{product->quantity} * (isFirst ? 2 : 1));
    Purchase purchase{.userId = call.userId, .orderId = order.orderId, .productId = order.productId};
    call.db.save(purchase);
    return true;
}

} // namespace

// Both the store asked about and the release that the client runs must be Google Play.
bool sellsThrough(int platform, const C2SProtocolBase& request) {
    return platform == qel::PurchasePlatform::GooglePlay && request.releasePlatform == qel::ReleasePlatform::GooglePlay;
}

void sendProducts(Call& call, const C2SProtocolBase& request) {
    if (!sellsThrough(qel::PurchasePlatform::GooglePlay, request))
        return;
    S2CGooglePlayShopConfig reply;
    reply.config = call.catalog.shop;
    call.send(reply);
}

void verifyGooglePlay(Call& call, const C2SGooglePlayVerifyPurchase& request) {
    S2CGooglePlayVerifyPurchase reply;
    reply.res.purchasePlatform = qel::PurchasePlatform::GooglePlay;
    reply.res.productId = request.req.productId;
    reply.res.orderId = request.req.orderId;
    // The order matters: deliver runs only for a claim that has passed the check. For a repeated
    // order, tellChanges sends only what is still untold.
    if (isGenuine(request.req) && deliver(call, request.req))
        wallet::tellChanges(call);
    else
        reply.retcode = kRefused;
    call.send(reply);
}

// Refuses whatever the purchase holds and credits nothing. The ids are sent back so that the
// client can match the answer to its transaction.
void verifyAppStore(Call& call, const C2SAppStoreVerifyPurchase& request) {
    S2CAppStoreVerifyPurchase reply;
    reply.retcode = kRefused;
    reply.res.purchasePlatform = qel::PurchasePlatform::AppStore;
    reply.res.productId = request.req.productId;
    reply.res.transactionId = request.req.transactionId;
    call.send(reply);
}

void listBought(Call& call, const C2SFirstDouble&) {
    S2CFirstDouble reply;
    // Grouping leaves one row for each product, however often it was bought. These are the
    // products whose double quantity is used up.
    for (const Purchase& purchase : call.db.all<Purchase>("userId = ? GROUP BY productId", call.userId))
        reply.firstDoubleList.push_back(purchase.productId);
    call.send(reply);
}

} // namespace server::shop
