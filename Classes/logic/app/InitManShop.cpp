/*
 * Fills the purchase framework's callbacks, so that the stages of a purchase show a notice, are
 * tracked and get verified by the server. A purchase starts under a long busy indicator. The
 * channel's record then goes through verify to MsgMan, and success or failure ends in a one-second
 * notice. Only a verified purchase reaches LogicMan and the listeners of BoughtProductEvent.
 */
#include "Classes/logic/app/InitMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/EventMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/Track.h"
#include "Classes/logic/text/Localize.h"
#include "Classes/protocol/ShopMessages.h"
#include "framework/core/config/Platforms.h"
#include "framework/platform/shop/ShopMan.h"

using qel::PurchasePlatform;
using qel::ShopMan;
using qel::ShopProduct;

namespace {

// An upper limit: the indicator goes away after two minutes even if no outcome is ever reported.
constexpr float kPurchaseSeconds = 120;
constexpr float kNoticeSeconds = 1;

void showFailure() {
    Screens::getInstance().showBusy(localize("purchase.fail"), kNoticeSeconds);
}

void report(auto track, const ShopMan& shop, const ShopProduct& product, size_t index, const std::string& orderId) {
    // Only diamonds count as credits: 100 units of type 0 report 100, while 100 units of type 2
    // report 0.
    const unsigned credits = ShopTab{product.type} == ShopTab::Diamonds ? product.quantity : 0;
    // The index must be that of the product in the shop's price list, since at() throws when it is
    // out of range.
    track(orderId, PurchasePlatform::getPurchasePlatformName(shop.getPurchasePlatform()),
          static_cast<float>(shop.getPrices().at(index)), shop.getCurrency(), std::to_string(product.type),
          product.productId, 1, static_cast<float>(credits));
}

/// Sends a channel's record to the server for verification, if it is of the kind that the message carries. However the
/// request ends, even in a server's error rather than a verdict, the channel hears of it and may send the order again.
template <typename Message, int platform>
void verify(const qel::ShopServerReq& record) {
    Message request;
    if (const auto* purchase = dynamic_cast<const decltype(request.req)*>(&record)) {
        request.req = *purchase;
        // The closure holds its own copy of the record, because the request and the caller's
        // reference may be gone when the reply arrives. The shop is looked up again at that time,
        // and may be null.
        const auto ended = [sent = request.req] {
            if (ShopMan* shop = ShopMan::getSupportedShopMan(platform))
                shop->onVerifyPurchaseEnded(sent);
        };
        MsgMan::getInstance().verifyPurchase(request, {.onFailure = showFailure, .onEnd = ended});
    }
}

} // namespace

void InitMan::initShopManCallbacks() {
    *ShopMan::_buyProductStartCallback = [] {
        Screens::getInstance().showBusy(localize("purchase.process"), kPurchaseSeconds);
    };
    *ShopMan::_postBuyProductSuccessCallback = [](ShopMan& shop, const ShopProduct& product, size_t index,
                                                  const std::string& orderId) {
        report(Track::purchaseStart, shop, product, index, orderId);
    };
    *ShopMan::_verifyPurchaseSuccessCallback = [](ShopMan& shop, const qel::ShopVerifyPurchaseRes&,
                                                  const ShopProduct& product, size_t index,
                                                  const std::string& orderId) {
        report(Track::purchaseCompleted, shop, product, index, orderId);
        LogicMan::getInstance().onBoughtProduct(product.productId);
        // LogicMan is told first, so the listeners of this event run after it has handled the
        // purchase.
        EventMan::raise(BoughtProductEvent(product));
        Screens::getInstance().showBusy(localize("purchase.success"), kNoticeSeconds);
    };
    *ShopMan::_buyProductFailedCallback = showFailure;
    // The platform is given twice per row: as the key, and as the template argument with which
    // verify finds the shop again.
    ShopMan::setShopReqToServerCallbacks(
        {{PurchasePlatform::AppStore, verify<C2SAppStoreVerifyPurchase, PurchasePlatform::AppStore>},
         {PurchasePlatform::GooglePlay, verify<C2SGooglePlayVerifyPurchase, PurchasePlatform::GooglePlay>}});
}
