#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/platform/shop/ShopChannels.h"
#include "framework/platform/shop/googleplay/GooglePlayPurchaseHelper.h"
#include "framework/platform/shop/googleplay/GooglePlayShopMan.h"
#include "tests/support/SandboxTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace qel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
namespace sandbox = test::sandbox;

constexpr char kBilling[] = "GoogleIAB";
constexpr int64_t kBuyer = 7;
constexpr int64_t kOtherPlayer = 8;

GooglePlayProduct product(const std::string& id, const std::string& price = "$0.99",
                          const std::string& skuType = kSkuTypeInApp) {
    GooglePlayProduct result;
    result.productId = id;
    result.price = price;
    result.currency = "USD";
    result.skuType = skuType;
    return result;
}

GooglePlayShopConfig configOf(std::vector<GooglePlayProduct> products) {
    GooglePlayShopConfig config;
    config.products = std::move(products);
    return config;
}

struct LevelledConfig : GooglePlayShopConfig {
    int activeLevel = 3;
    std::string icon;
};

struct LevelledShopMan : ChannelShopMan<PurchasePlatform::MyCard, LevelledConfig> {
    void init() override {}
    void doBuyProduct(const ShopProduct&) override {}
};

class Shop : public test::SandboxTest {
protected:
    Shop() {
        *ShopMan::_buyProductStartCallback = [this] { hooks.emplace_back("start"); };
        *ShopMan::_buyProductFailedCallback = [this] { hooks.emplace_back("failed"); };
        *ShopMan::_postBuyProductSuccessCallback = [this](ShopMan&, const ShopProduct& bought, size_t index,
                                                          const std::string& orderId) {
            EXPECT_THAT(orderId, StartsWith("SANDBOX."));
            hooks.push_back(fmt::format("paid {} #{}", bought.productId, index));
        };
        *ShopMan::_verifyPurchaseSuccessCallback = [this](ShopMan&, const ShopVerifyPurchaseRes&,
                                                          const ShopProduct& bought, size_t index,
                                                          const std::string& orderId) {
            hooks.push_back(fmt::format("verified {} #{} {}", bought.productId, index, orderId));
        };
    }

    /// Starts with a manager that knows only what the device has stored, as the game does, and logs the player in.
    void launch(int64_t player = kBuyer) {
        ShopMan::setPlayerId(0);
        shop = std::make_unique<GooglePlayShopMan>();
        hooks.clear();
        sent.clear();
        ShopMan::addSupportedShopMan(*shop);
        shop->init();
        settle();
        EXPECT_TRUE(installSender());
        shop->setShopConfig(configOf({product("gold"), product("gems")}));
        shop->checkActivate();
        settle();
        ShopMan::setPlayerId(player);
    }

    bool installSender() {
        const auto send = [this](const ShopServerReq& request) {
            sent.push_back(dynamic_cast<const GooglePlayVerifyPurchaseReq&>(request));
        };
        return ShopMan::setShopReqToServerCallbacks({{PurchasePlatform::GooglePlay, send}});
    }

    void buy(const std::string& productId) {
        shop->buyProduct(shop->getProduct(productId));
        settle();
    }

    void answer(bool ok, const GooglePlayVerifyPurchaseReq& request) {
        GooglePlayVerifyPurchaseRes verdict;
        verdict.productId = request.productId;
        verdict.orderId = request.orderId;
        shop->onVerifyPurchase(ok, verdict);
    }

    std::unique_ptr<GooglePlayShopMan> shop = std::make_unique<GooglePlayShopMan>();
    test::Lines hooks;
    std::vector<GooglePlayVerifyPurchaseReq> sent;
};

TEST_F(Shop, APurchaseIsPaidConsumedVerifiedAndThenForgotten) {
    launch();
    buy("gems");
    ASSERT_EQ(sent.size(), 1U);
    const GooglePlayVerifyPurchaseReq request = sent[0];
    EXPECT_EQ(request.productId, "gems");
    EXPECT_EQ(request.countryCode, ClientUtils::getISOCountryCode());
    EXPECT_THAT(request.purchaseData,
                StartsWith(fmt::format(R"({{"orderId":"{}","packageName":"{}","productId":"gems")", request.orderId,
                                       request.packageName)));
    EXPECT_FALSE(request.signature.empty());
    EXPECT_THAT(sandbox::callsOf(kBilling),
                ElementsAre("init(false)", R"(queryInventory(true, ["gold", "gems"], null))",
                            R"(launchPurchaseFlow("gems", "inapp", ""))",
                            "consume(inapp " + request.purchaseData + ")"));

    answer(true, request);
    EXPECT_THAT(hooks, ElementsAre("start", "paid gems #1", "verified gems #1 " + request.orderId));
    launch();
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(Shop, ARestartBetweenConsumingAndVerifyingLosesNothing) {
    inEarlierLaunch([&] {
        launch();
        buy("gold");
        EXPECT_EQ(sent.size(), 1U);
    });

    launch();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_THAT(sandbox::callsOf(kBilling),
                ElementsAre("init(false)", StartsWith("queryInventory("), StartsWith("launchPurchaseFlow("),
                            "consume(inapp " + sent[0].purchaseData + ")", "init(false)",
                            StartsWith("queryInventory(")));
    answer(true, sent[0]);
    EXPECT_THAT(hooks, ElementsAre("verified gold #0 " + sent[0].orderId));
    launch();
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(Shop, APurchaseThatWasNotConsumedIsDeliveredAtTheNextLaunch) {
    inEarlierLaunch([&] {
        launch();
        sandbox::succeedNext(kBilling);
        sandbox::failNext(kBilling);
        buy("gold");
        buy("gold");
        EXPECT_THAT(hooks, ElementsAre("start", "failed", "start", "failed"));
        EXPECT_THAT(sent, IsEmpty());
    });

    launch();
    EXPECT_THAT(hooks, ElementsAre("paid gold #0"));
    ASSERT_EQ(sent.size(), 1U);
    answer(true, sent[0]);
    EXPECT_EQ(hooks.back(), "verified gold #0 " + sent[0].orderId);
}

TEST_F(Shop, AnOrderIsVerifiedByOneRequestAtATimeUntilAVerdictTellsOfItOnce) {
    launch();
    buy("gold");
    buy("gold");
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_NE(sent[0].orderId, sent[1].orderId);
    ShopMan::checkUnfinishedPurchases();
    ShopMan::setPlayerId(0);
    ShopMan::setPlayerId(kBuyer);
    EXPECT_EQ(sent.size(), 2U) << "neither a resend moment nor the buyer's next login sends them again";

    shop->onVerifyPurchaseEnded(sent[1]);
    answer(false, sent[0]);
    shop->setShopConfig(configOf({product("gold"), product("gems")}));
    EXPECT_EQ(sent.size(), 2U) << "a configuration sends nothing";
    ShopMan::checkUnfinishedPurchases();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[2].orderId, sent[1].orderId);

    answer(true, sent[2]);
    answer(true, sent[1]);
    EXPECT_THAT(hooks, ElementsAre("start", "paid gold #0", "start", "paid gold #0", "failed",
                                   "verified gold #0 " + sent[1].orderId));
}

TEST_F(Shop, AnOrderIsSentOnlyWhileItsBuyerIsLoggedInAndOneWithoutABuyerGoesToWhoeverLogsInNext) {
    inEarlierLaunch([&] {
        launch();
        buy("gold");
        ShopMan::setPlayerId(0);
        buy("gems");
        EXPECT_EQ(sent.size(), 1U);
    });

    launch(kOtherPlayer);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].productId, "gems");
    answer(true, sent[0]);
    ShopMan::setPlayerId(kBuyer);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[1].productId, "gold");
    ShopMan::setPlayerId(kOtherPlayer);
    answer(true, sent[1]);
    EXPECT_THAT(hooks, ElementsAre("verified gems #1 " + sent[0].orderId));
}

TEST_F(Shop, ACancelledOrStrayPaymentOnlyReportsAFailure) {
    launch();
    GooglePlayPurchaseHelper::getInstance().finishPurchase(1, nullptr);
    GooglePlayPurchaseHelper::getInstance().finishPurchase(0, nullptr);
    sandbox::cancelNext(kBilling);
    buy("gold");
    EXPECT_THAT(hooks, ElementsAre("failed", "start", "failed"));
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(Shop, TheStoresPriceIsShownWhileTheServersNumberIsKept) {
    CommonUtils::writeFile(dataDir() / "sandbox/GoogleIAB.properties", "price.club=4,49 €\n");
    shop->init();
    shop->setShopConfig(configOf({product("club", "$4.99", kSkuTypeSubscription), product("odd", "$1", "other")}));
    settle();
    EXPECT_THAT(sandbox::callsOf(kBilling), Contains(R"(queryInventory(true, null, ["club"]))"));
    EXPECT_EQ(shop->getProduct("club")->price, "4,49 €");
    EXPECT_EQ(shop->getProduct("club")->currency, "");
    EXPECT_EQ(shop->getProduct("odd")->price, "$1");
    EXPECT_THAT(shop->getPrices(), ElementsAre(4.99, 1));
    EXPECT_EQ(shop->getCurrency(), "USD");
}

TEST_F(Shop, AFailedSetUpSkipsTheInventoryButStillSells) {
    sandbox::failNext(kBilling);
    launch();
    buy("gold");
    EXPECT_THAT(sandbox::callsOf(kBilling), Not(Contains(HasSubstr("queryInventory"))));
    EXPECT_THAT(hooks, Contains("paid gold #0"));
}

TEST_F(Shop, ANewConfigurationReplacesProductsWithoutFreeingThoseInUse) {
    launch();
    const ShopMan::ProductPtr held = shop->getProduct("gold");
    shop->setShopConfig(
        configOf({product("a", "USD 10"), product("b", "1,99 €"), product("c", "free"), product("d", "-1.5e2x")}));
    shop->setShopConfig(configOf({}));
    EXPECT_THAT(shop->getPrices(), ElementsAre(10, 1, 0, 150));

    shop->buyProduct(held);
    settle();
    EXPECT_EQ(sent.at(0).productId, "gold");
    answer(true, sent[0]);
    EXPECT_THAT(hooks, ElementsAre("start"));
}

TEST_F(Shop, AChannelSellsOnlyWithProductsASenderAndThePlayersLevel) {
    startShopChannels({PurchasePlatform::AppStore, PurchasePlatform::GooglePlay});
    settle();
    ShopMan& googlePlay = GooglePlayShopMan::getInstance();
    EXPECT_EQ(ShopMan::getActiveShopMan(PurchasePlatform::GooglePlay), &googlePlay);

    LevelledShopMan levelled;
    LevelledConfig config;
    config.products = {product("gold")};
    ShopMan::addSupportedShopMan(levelled);
    levelled.setShopConfig(config);
    EXPECT_FALSE(installSender());
    levelled.buyProduct(levelled.getProduct("gold"));
    ShopMan::setPlayerLevel(3);
    EXPECT_THAT(ShopMan::getActiveShopMans(), IsEmpty());
    EXPECT_THAT(hooks, IsEmpty());

    const auto ignore = [](const ShopServerReq&) {};
    EXPECT_TRUE(ShopMan::setShopReqToServerCallbacks(
        {{PurchasePlatform::GooglePlay, ignore}, {PurchasePlatform::MyCard, ignore}}));
    std::vector<ShopMan*> sellers;
    ShopMan::setPlayerLevel(2);
    EXPECT_FALSE(ShopMan::getActiveShopMansWithProduct("gold", sellers));
    ShopMan::setPlayerLevel(3);
    EXPECT_TRUE(ShopMan::getActiveShopMansWithProduct("gold", sellers));
    EXPECT_THAT(sellers, ElementsAre(&levelled));
}

} // namespace
} // namespace qel
