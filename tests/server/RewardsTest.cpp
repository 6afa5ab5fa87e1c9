#include "Classes/protocol/ConfigMessages.h"
#include "Classes/protocol/ShopMessages.h"
#include "Classes/protocol/StartupMessages.h"
#include "tests/server/ServerTest.h"

namespace test {
namespace {

using Rewards = ServerTest;

/// An order for 20 diamonds, as the sandbox store signs it.
qel::GooglePlayVerifyPurchaseReq signedOrder(int number) {
    constexpr std::array kSignatures = {"l76eMuoI3ROlplihNhuHaQ8rhc8aY4433n6JGDzQfdw=",
                                        "6DFLUKYqMia8OQitjk9N2dJSDPBa3CGT3PmtbmZ4FY4="};
    qel::GooglePlayVerifyPurchaseReq order;
    order.orderId = std::to_string(number);
    order.productId = "diamonds_20";
    order.purchaseData =
        fmt::format(R"({{"orderId":"{}","packageName":"com.tumblevex.dice","productId":"diamonds_20"}})", number);
    order.signature = kSignatures.at(number);
    return order;
}

TEST_F(Rewards, TheWheelPaysItsSectorOnceACycle) {
    const auto sectors = ann.ask<C2SGetServerInfo>().get<S2CGameConfig>().lotteryConfig;
    for (int spin = 0; spin < 12; ++spin) {
        const S2CUserInfo before = ann.profile();
        const auto result = ann.ask<C2SLottery>().get<S2CLottery>();
        const LotteryConfigItem& sector = sectors.at(result.lotteryId);
        const auto prize = static_cast<LotteryPrize>(sector.type);
        EXPECT_EQ(ann.gold() - before.gold, prize == LotteryPrize::Gold ? sector.count : 0);
        EXPECT_EQ(ann.diamonds() - before.diamond, prize == LotteryPrize::Diamonds ? sector.count : 0);

        pass(std::chrono::seconds(result.nextLotteryTime) - 1min);
        EXPECT_EQ(ann.profile().nextLotteryTime, 60);
        EXPECT_EQ(ann.ask<C2SLottery>().error(), ServerError::LotteryTimeError);
        pass(1min);
    }
}

TEST_F(Rewards, RatingPaysOnceAndSharingOnceADay) {
    for (const int expected : {5 + 2, 5 + 2 + 2}) {
        for (const RewardType type : {RewardType::Rating, RewardType::Sharing, RewardType::Rating, RewardType::Sharing})
            ann.ask<C2SReceiveReward>(type);
        EXPECT_EQ(ann.diamonds(), kDiamonds + expected);
        pass(24h);
    }
}

TEST_F(Rewards, AnAnnouncementComesUntilTheClientHasHadIt) {
    const int id = ann.ask<C2SAnnouncement>(-1).get<S2CAnnouncement>().announcementList.at(0).announcementId;
    EXPECT_THAT(ann.ask<C2SAnnouncement>(id).get<S2CAnnouncement>().announcementList, IsEmpty());
}

TEST_F(Rewards, AnOrderIsCreditedOnceAndAProductsFirstOrderDouble) {
    EXPECT_EQ(ann.ask<C2SGooglePlayVerifyPurchase>(signedOrder(0)).get<S2CUserDiamond>().diamond, kDiamonds + 40);
    EXPECT_EQ(ann.ask<C2SGooglePlayVerifyPurchase>(signedOrder(0)).get<S2CGooglePlayVerifyPurchase>().retcode, 0);
    EXPECT_EQ(ann.ask<C2SGooglePlayVerifyPurchase>(signedOrder(1)).get<S2CUserDiamond>().diamond, kDiamonds + 60);
    EXPECT_THAT(ann.ask<C2SFirstDouble>().get<S2CFirstDouble>().firstDoubleList, ElementsAre("diamonds_20"));
    EXPECT_NE(bob.ask<C2SGooglePlayVerifyPurchase>(signedOrder(0)).get<S2CGooglePlayVerifyPurchase>().retcode, 0);
}

TEST_F(Rewards, AnOrderThatTheStoreHasNotSignedIsRefusedByName) {
    std::vector forgeries(3, signedOrder(0));
    forgeries[0].signature = signedOrder(1).signature;
    forgeries[1].productId = "diamonds_3000";
    forgeries[2].orderId = "another";
    for (const auto& order : forgeries) {
        const auto verdict = ann.ask<C2SGooglePlayVerifyPurchase>(order).get<S2CGooglePlayVerifyPurchase>();
        EXPECT_NE(verdict.retcode, 0);
        EXPECT_EQ(std::tie(verdict.res.orderId, verdict.res.productId), std::tie(order.orderId, order.productId));
    }
    EXPECT_EQ(ann.diamonds(), kDiamonds);
}

} // namespace
} // namespace test
