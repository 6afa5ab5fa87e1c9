/*
 * Takes the payment channels through purchases against simulated operators and a server played by
 * the test. buy configures and activates a channel and purchases "gems"; the requests meant for
 * the server are collected in sent, and the game's callbacks add "paid", "verified" or "failed" to
 * hooks. answer and openPage then stand for the server's replies. They act on the channel bought
 * last, so buy has to come first. The final tests calculate bought currency without any purchase.
 */
#include "engine/app/Director.h"
#include "framework/core/streams/JsonText.h"
#include "framework/core/util/ClientUtils.h"
#include "framework/platform/shop/ShopChannels.h"
#include "framework/platform/shop/bshark/BSharkShopMan.h"
#include "framework/platform/shop/cmgc/CMGCShopMan.h"
#include "framework/platform/shop/fortumo/FortumoShopMan.h"
#include "framework/platform/shop/mol/MOLShopMan.h"
#include "framework/platform/shop/mycard/MyCardPurchaseHelper.h"
#include "framework/platform/shop/mycard/MyCardShopMan.h"
#include "tests/support/SandboxTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <json/value.h>

namespace qel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
namespace sandbox = test::sandbox;

template <typename Record>
Record from(const std::string& json) {
    // A failed decoding is reported together with its text but does not stop the test; the record
    // is returned as far as it was filled.
    Record record;
    EXPECT_TRUE(decodeJson(json, record)) << json;
    return record;
}

// Requests are compared as parsed values, so key order and spacing do not matter.
Json::Value parsed(const std::string& json) {
    Json::Value value;
    EXPECT_TRUE(parseJson(json, value)) << json;
    return value;
}

/// A request for "gems" that has those keys besides the two that all have.
Json::Value requestWith(const std::string& keys) {
    Json::Value request = parsed(keys);
    // The country is asked from the same function that the framework offers, so the expectation
    // follows the simulated device instead of fixing a country.
    request["countryCode"] = ClientUtils::getISOCountryCode();
    request["productId"] = "gems";
    return request;
}

/// Every channel but Google Play, started as the channel configuration would and given a sender.
class PaymentChannels : public test::SandboxTest {
protected:
    PaymentChannels() {
        *ShopMan::_buyProductFailedCallback = [this] { hooks.emplace_back("failed"); };
        *ShopMan::_postBuyProductSuccessCallback = [this](auto&, auto&, size_t, const std::string& orderId) {
            hooks.push_back("paid " + orderId);
        };
        *ShopMan::_verifyPurchaseSuccessCallback = [this](auto&, auto&, auto&, size_t, const std::string& orderId) {
            hooks.push_back("verified " + orderId);
        };

        std::set<int> platforms;
        std::map<int, ShopMan::ShopReqToServerCallback> senders;
        // Relies on the platform numbers from MOLPointsWallet to CMGC being consecutive. A number
        // added between them would be started and given a sender as well.
        for (int platform = PurchasePlatform::MOLPointsWallet; platform <= PurchasePlatform::CMGC; ++platform) {
            platforms.insert(platform);
            // Each request is encoded and parsed again, so the tests compare what would travel to
            // the server and not the fields of a C++ object.
            senders[platform] = [this](const ShopServerReq& request) { sent.push_back(parsed(encodeJson(request))); };
        }
        startShopChannels(platforms);
        EXPECT_TRUE(ShopMan::setShopReqToServerCallbacks(senders));
    }

    /// Puts "gems" on sale with the channel's own keys, and buys it.
    template <typename Config>
    void buy(int platform, const std::string& productKeys, const std::string& configKeys = "") {
        shop = ShopMan::getSupportedShopMan(platform);
        ASSERT_NE(shop, nullptr);
        // The format string builds one JSON object. configKeys stands before "icon" and must
        // therefore end with a comma; productKeys closes the product and must not.
        shop->setShopConfig(from<Config>(fmt::format(
            R"({{{} "icon": "pay.png", "products": [{{"productId": "gems", "price": "2", "currency": "EUR", {}}}]}})",
            configKeys, productKeys)));
        // A channel counts as active after its configuration is set and this call is made; the
        // next check looks it up among the active ones.
        shop->checkActivate();
        EXPECT_EQ(ShopMan::getActiveShopMan(platform), shop);
        EXPECT_EQ(shop->getIcon(), "pay.png");
        buyAgain();
    }

    // Repeats the purchase with the configuration already in place. Settling lets the operator's
    // report arrive.
    void buyAgain() {
        shop->buyProduct(shop->getProduct("gems"));
        settle();
    }

    template <typename Verdict = ShopVerifyPurchaseRes>
    void answer(bool ok, const std::string& keys = "{}") {
        // The product id is set here for every verdict, so the keys passed in need to hold just
        // what is particular to the channel.
        auto verdict = from<Verdict>(keys);
        verdict.productId = "gems";
        shop->onVerifyPurchase(ok, verdict);
    }

    // For MOL channels the server first opens a payment page, and this plays that reply. Nothing
    // settles here, so a test can send several replies before the device acts.
    void openPage(bool ok, const std::string& paymentId) {
        auto page = from<MOLBeginPurchaseRes>(R"({"paymentUrl": "http://pay", "returnUrl": "http://back"})");
        page.paymentId = paymentId;
        shop->onBeginPurchase(ok, page);
    }

    ShopMan* shop = nullptr;
    test::Lines hooks;
    std::vector<Json::Value> sent;
};

TEST_F(PaymentChannels, FortumoSendsTheWholePaymentAndNamesItByItsMessage) {
    buy<FortumoShopConfig>(PurchasePlatform::Fortumo, R"("displayNameOnReceipt": "Gems")",
                           R"("serviceId": "dice", "inAppSecret": "key",)");
    // The journal shows the secret as "***", so a failing comparison does not print it.
    EXPECT_THAT(sandbox::callsOf("FortumoPay"),
                ElementsAre(R"(init("dice", "***", false))", R"(pay(0, "Gems", "gems", "2", "EUR", 1.0, 0))"));
    // Five thousand million and one exceeds 32 bits, so the message id must be kept in a wider
    // type on its way into the order id.
    answer<FortumoVerifyPurchaseRes>(true, R"({"messageId": 5000000001})");
    sandbox::failNext("FortumoPay");
    // This purchase fails at the operator: it adds "failed" to the hooks and no second request to
    // the server.
    buyAgain();

    EXPECT_THAT(sent, ElementsAre(requestWith(R"({"paymentCode": "SANDBOX.1", "messageId": 5000000001, "price": "2",
                                                  "currency": "EUR", "creditAmount": "1", "creditName": "Gems"})")));
    EXPECT_THAT(hooks, ElementsAre("paid 5000000001", "verified 5000000001", "failed"));
}

TEST_F(PaymentChannels, MOLPaysOnThePageThatTheServerOpenedLast) {
    // The fractions check that the page size is cut to whole pixels: 1080.7 becomes 1080 and
    // 1920.2 becomes 1920.
    engine::Director::getInstance().setFrameSize({1080.7f, 1920.2f});
    buy<MOLPointsWalletShopConfig>(PurchasePlatform::MOLPointsWallet, R"("priceInFractionUnit": "200")");
    openPage(false, "refused");
    // Both pages are accepted before the device acts, and just the newer one may be shown; opening
    // both could lead to two payments for one purchase.
    openPage(true, "old");
    openPage(true, "new");
    settle();
    answer<MOLVerifyPurchaseRes>(true, R"({"paymentId": "new"})");
    EXPECT_THAT(sandbox::callsOf("MOLPay"),
                ElementsAre(testing::_, R"(openWebView(1080, 1920, "http://pay", "http://back", "new"))"));

    // The price is a number here and a string for the wallet above; both forms decode.
    buy<MOLPointsCardShopConfig>(PurchasePlatform::MOLPointsCard, R"("priceInFractionUnit": 200)");
    sandbox::cancelNext("MOLPay");
    // No new purchase is made between the two pages. After the cancelled one, the server may open
    // another for the same purchase.
    for (const char* paymentId : {"cancelled", "card"}) {
        openPage(true, paymentId);
        settle();
    }

    // Each platform sends a request without a payment id to begin, and a second one that names the
    // payment once it is made. The refused and the cancelled page send nothing.
    EXPECT_THAT(sent, ElementsAre(requestWith(R"({"purchasePlatform": 3})"),
                                  requestWith(R"({"purchasePlatform": 3, "paymentId": "new"})"),
                                  requestWith(R"({"purchasePlatform": 4})"),
                                  requestWith(R"({"purchasePlatform": 4, "paymentId": "card"})")));
    EXPECT_THAT(hooks, ElementsAre("failed", "paid new", "verified new", "failed", "paid card"));
}

// Of three reports one counts. The first comes before the server has named a payment and the last
// repeats a payment already reported, so the server gets one payment request and the game one
// "paid".
TEST_F(PaymentChannels, MOLTakesOneReportForThePaymentThatTheServerBeganAndNoOther) {
    buy<MOLPointsCardShopConfig>(PurchasePlatform::MOLPointsCard, R"("priceInFractionUnit": 200)");
    MOLPurchaseHelper::getInstance().onFinishPay(false, "");
    openPage(true, "card");
    settle();
    MOLPurchaseHelper::getInstance().onFinishPay(false, "card");

    EXPECT_THAT(sent, ElementsAre(requestWith(R"({"purchasePlatform": 4})"),
                                  requestWith(R"({"purchasePlatform": 4, "paymentId": "card"})")));
    EXPECT_THAT(hooks, ElementsAre("paid card"));
}

TEST_F(PaymentChannels, MyCardGivesEachPurchaseATransactionOfItsOwn) {
    buy<MyCardShopConfig>(PurchasePlatform::MyCard, R"("productDesc": "Gems")",
                          R"("gameId": "dice", "companySecurityKey": "key", "isTestServer": 1,)");
    MyCardPurchaseHelper::changeRealm("1", "Europe");
    MyCardPurchaseHelper::changeCharacter("2", "Mira");
    ASSERT_THAT(sent, SizeIs(1));
    // The transaction id is generated for each purchase, so it is read from the request and put
    // into the expected lines. The same id must go to the operator, the server and the game.
    const std::string id = sent[0]["cpTxId"].asString();
    EXPECT_THAT(sandbox::callsOf("MyCardPay"),
                ElementsAre(R"(init("dice", "***", true))", fmt::format(R"(pay("Gems", "2", "{}", "1"))", id),
                            R"(changeRealm("1", "Europe"))", R"(changeCharacter("2", "Mira"))"));
    answer(true);
    EXPECT_THAT(hooks, ElementsAre("paid " + id, "verified " + id));

    buyAgain();
    // at() throws if the second purchase sent no request, which gives a clear failure instead of
    // an invalid access.
    EXPECT_THAT(sent.at(1)["cpTxId"].asString(), testing::AllOf(MatchesRegex("[a-zA-Z0-9]{16}"), testing::Ne(id)));
}

// A count of 2 sends two messages, whose ids travel as a list to the server and joined by "&" to
// the game. The refusals come at 599 and 600 seconds, on either side of the ten-minute limit:
// together they add one repeated request and two "failed". An acceptance after that still verifies
// the same order.
TEST_F(PaymentChannels, BSharkSendsEveryMessageAndAsksTheServerAgainForTenMinutes) {
    buy<BSharkShopConfig>(PurchasePlatform::BShark, R"("requestPrice": "P1", "requestTimes": 2)",
                          R"("bsharkAppId": "dice", "bsharkAppKey": "key",)");
    EXPECT_THAT(sandbox::callsOf("BSPay"), ElementsAre(R"(init("dice", "***"))", R"(pay("P1"))", R"(pay("P1"))"));
    device().passTime(599s);
    answer(false);
    device().passTime(1s);
    answer(false);
    answer(true);

    const Json::Value request = requestWith(R"({"orderIds": ["SANDBOX.1", "SANDBOX.2"]})");
    EXPECT_THAT(sent, ElementsAre(request, request));
    EXPECT_THAT(hooks, ElementsAre("paid SANDBOX.1&SANDBOX.2", "failed", "failed", "verified SANDBOX.1&SANDBOX.2"));
}

// Of three messages the second fails, so the third is not sent and the server hears nothing. The
// count of -1 still sends one message, which is numbered SANDBOX.2 because the earlier success
// took SANDBOX.1.
TEST_F(PaymentChannels, BSharkStopsAtAFailedMessageAndSendsOneForACountBelowOne) {
    sandbox::succeedNext("BSPay");
    sandbox::failNext("BSPay");
    // Neither app id nor key is configured here, and accordingly no init line appears in the
    // journal.
    buy<BSharkShopConfig>(PurchasePlatform::BShark, R"("requestPrice": "P1", "requestTimes": 3)");
    buy<BSharkShopConfig>(PurchasePlatform::BShark, R"("requestPrice": "P2", "requestTimes": -1)");

    EXPECT_THAT(sandbox::callsOf("BSPay"), ElementsAre(R"(pay("P1"))", R"(pay("P1"))", R"(pay("P2"))"));
    EXPECT_THAT(sent, ElementsAre(requestWith(R"({"orderIds": ["SANDBOX.2"]})")));
    EXPECT_THAT(hooks, ElementsAre("failed", "paid SANDBOX.2"));
}

TEST_F(PaymentChannels, BSharkTellsWhatTheOperatorOffers) {
    BSPayInfo info;
    // The information is copied out during the event because the checks read it after the event is
    // over.
    BSharkPurchaseHelper::getInstance().addEventListener(
        kEventTypeBSharkOnGetPayInfo, this, [&](const BSharkOnGetPayInfoEvent& event) { info = *event.payInfo; });
    BSharkPurchaseHelper::getPayInfo();
    settle();

    ASSERT_THAT(info.psmsInfoList, SizeIs(1));
    // FieldsAre compares in the order in which the members are declared, so reordering the struct
    // changes what this line means.
    EXPECT_THAT(info, testing::FieldsAre("00", "SANDBOX.1", testing::_));
    EXPECT_THAT(info.psmsInfoList[0], testing::FieldsAre("10", "coins", "USD", "0.00", "SANDBOX", "1", "00000"));
}

// The settings 2 and 0 reach the device as true and false. A cancelled billing leaves the charge
// point inactive; after the repeated and accepted one it is active. This channel has no order id,
// hence the bare "paid " and "verified ".
TEST_F(PaymentChannels, CMGCBillsAChargePointWithoutAnOrderId) {
    sandbox::cancelNext("CMGCBilling");
    buy<CMGCShopConfig>(PurchasePlatform::CMGC, R"("useSms": 2, "isRepeated": 0, "billingIndex": "007")");
    EXPECT_THAT(sandbox::callsOf("CMGCBilling"), ElementsAre("init()", R"(doBilling(true, false, "007"))"));
    EXPECT_FALSE(CMGCPurchaseHelper::getActivateFlag("007"));
    buyAgain();
    answer(true);

    EXPECT_THAT(sent, ElementsAre(requestWith("{}")));
    EXPECT_THAT(hooks, ElementsAre("failed", "paid ", "verified "));
    EXPECT_TRUE(CMGCPurchaseHelper::getActivateFlag("007"));
    EXPECT_TRUE(CMGCPurchaseHelper::isMusicEnabled());
}

// Reports arrive here although nothing was bought. The first five must be ignored, including both
// MOL forms, and must not be taken for a payment.
TEST_F(PaymentChannels, AReportWithoutAPurchaseIsNeverVerified) {
    FortumoPurchaseHelper::getInstance().onFinishPay(0, {}, "");
    MOLPurchaseHelper::getInstance().onFinishPay(false, "");
    MOLPurchaseHelper::getInstance().onFinishPay(true, "");
    MyCardPurchaseHelper::getInstance().onFinishPay();
    BSharkPurchaseHelper::getInstance().onFinishPay("00", "stray", "");
    EXPECT_THAT(hooks, IsEmpty());

    // These three carry other result codes: the game is told of each failure even without a
    // purchase, but the server gets no request.
    FortumoPurchaseHelper::getInstance().onFinishPay(1, {}, "");
    BSharkPurchaseHelper::getInstance().onFinishPay("01", "", "");
    CMGCPurchaseHelper::getInstance().onBillingResult(0, "");
    EXPECT_THAT(hooks, ElementsAre("failed", "failed", "failed"));
    EXPECT_THAT(sent, IsEmpty());
}

// "25" credits give 2500, while negative or unreadable amounts count as 0 and do not throw.
// Without a verdict the result is 0 as well.
TEST(BoughtCurrency, FortumoCountsPositiveCreditsInHundredths) {
    const FortumoShopMan shop;
    for (const auto& [credits, expected] : std::map<std::string, int>{{"25", 2500}, {"-3", 0}, {"many", 0}}) {
        FortumoVerifyPurchaseRes verdict;
        verdict.creditAmount = credits;
        EXPECT_EQ(shop.calculateBoughtVirtualCurrency(&verdict, {}, 50), expected) << credits;
    }
    EXPECT_EQ(shop.calculateBoughtVirtualCurrency(nullptr, {}, 100), 0);
}

// The last argument works as a percentage. For 7000 the first product covered costs 5000 and gives
// 100, so 7000 * 100 / 5000 = 140, and 200 percent of that is 280.
TEST(BoughtCurrency, AMOLCardBuysAtTheRateOfTheFirstProductThatItCovers) {
    MOLPointsCardShopMan shop;
    const auto boughtFor = [&](int64_t amount) {
        MOLVerifyPurchaseRes verdict;
        verdict.amount = amount;
        return shop.calculateBoughtVirtualCurrency(&verdict, {}, 200);
    };
    EXPECT_EQ(boughtFor(7000), 0) << "no products";

    shop.setShopConfig(from<MOLPointsCardShopConfig>(R"({"products": [{"priceInFractionUnit": 10000, "quantity": 300},
        {"priceInFractionUnit": 5000, "quantity": 100}, {"priceInFractionUnit": 1000, "quantity": 10}]})"));
    EXPECT_EQ(boughtFor(7000), 280);
    // 500 covers no product, so the rate of the last one applies: 500 * 10 / 1000 = 5, doubled to
    // 10.
    EXPECT_EQ(boughtFor(500), 10);

    // A price of 0 has no usable rate; the result must be 0 and not a division by zero.
    shop.setShopConfig(from<MOLPointsCardShopConfig>(R"({"products": [{"priceInFractionUnit": 0, "quantity": 5}]})"));
    EXPECT_EQ(boughtFor(7000), 0);
}

} // namespace
} // namespace qel
