/*
 * Buys from the shop and spins the lottery wheel, and compares the gold and diamonds in the hub
 * with what was paid out. The sums build on a new guest's 2000 gold and 25 diamonds. Purchases are
 * followed across a restart, since both the first-time bonus and the credited orders must be
 * remembered by then.
 */
#include "tests/support/BoardPlayer.h"
#include "tests/support/HubPlayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace test {
namespace {

constexpr auto kDiamonds = "ImageView_HeadBack/Label_Diamond";

// Waits for a buy button as well as the page, because the callers go straight on to read prices
// and count products.
Phone& openShop(Phone& phone) {
    return phone.tap("Button_Store").await("Shop.csb").await("Button_Buy");
}

Phone& closeShop(Phone& phone) {
    return phone.tap("Button_Close").await("Cubehall.csb");
}

TEST(ShopJourney, AProductGivesDoubleTheFirstTimeOnly) {
    Phone phone;
    // The amount is shown already doubled: 220 now, 110 once the first purchase is made.
    openShop(reachHub(phone)).expect("ImageView_ItemBack1/Label_Price", "220");
    phone.expect("ImageView_ItemBack1/ImageView_Discount/Label_Text", "10% more!");
    EXPECT_EQ(phone.findAll("ImageView_Discount").size(), 5);
    EXPECT_EQ(phone.findAll("ImageView_First").size(), 6);

    phone.tap("ImageView_ItemBack1/Button_Buy").wait(4).expect("ImageView_ItemBack1/Label_Price", "110");
    EXPECT_EQ(phone.findAll("ImageView_First").size(), 5);
    // 25 to begin with and 220 bought make 245. The second purchase, after the restart, adds only
    // 110 and makes 355.
    closeShop(phone).expect(kDiamonds, "245");

    openShop(reachHub(phone.restart())).expect("ImageView_ItemBack1/Label_Price", "110");
    closeShop(phone.tap("ImageView_ItemBack1/Button_Buy").wait(4)).expect(kDiamonds, "355");
}

TEST(ShopJourney, AnOrderThatIsVerifiedTwiceIsCreditedOnce) {
    Phone phone;
    openShop(reachHub(phone)).tap("ImageView_Coin").wait(1).expect("Label_Price", "10000");
    // A single list means that the coins have replaced the diamonds instead of lying on top of
    // them.
    EXPECT_EQ(phone.findAll("ListView_Main").size(), 1);
    closeShop(phone.tap("Button_Buy").wait(4)).expect(kGold, "12000");

    // The store forgets that the order was consumed, so the next launch hands it in again.
    const std::string journal = phone.journal();
    std::smatch order;
    // Asserted, not expected, because the order's number is written into the store's file below.
    ASSERT_TRUE(std::regex_search(journal, order, std::regex(R"(SANDBOX\.[-0-9a-f]+)")));
    const std::filesystem::path books = phone.dataDir() / "sandbox/GoogleIAB.properties";
    // Replaces the whole file with one owned order. The stream is a temporary, so it is flushed
    // and closed by the end of this statement, before the app starts again.
    std::ofstream(books) << "owned.gold_5000=inapp|" << order.str() << "|token|1|\n";

    reachHub(phone.restart()).wait(4).expect(kGold, "12000");
    // The order must also be consumed again, though it pays nothing; otherwise it would come back
    // at each launch.
    EXPECT_EQ(readFile(books).find("owned."), std::string::npos);
}

/// The number of the sector whose amount lies highest, under the pointer.
std::string sectorAtThePointer(Phone& phone) {
    // Reads the label's position anew on each call, so the wheel has to be at rest. A missing
    // label throws from at(0).
    const auto heightOf = [&](int sector) {
        return phone.findAll("Label_Count" + std::to_string(sector)).at(0).rect.center().y;
    };
    int top = 1;
    for (int sector = 2; sector <= 12; ++sector) {
        // The y axis points up, so the greatest y is the highest label.
        if (heightOf(sector) > heightOf(top))
            top = sector;
    }
    return std::to_string(top);
}

TEST(LotteryJourney, ThePrizeIsTheOneThatTheWheelPointsAt) {
    Phone phone({.height = 852});
    reachHub(phone).tap("Button_FreeCoin").await("Button_Spin").tap("Button_Spin").wait(3);
    // Closing is tried while the wheel still turns: the page must stay, and no prize may be
    // credited yet.
    phone.tap("ImageView_TitleBack/Button_Close").wait(1).expect(kGold, "2000").expect(kDiamonds, "25");
    ASSERT_TRUE(phone.shows("Lottery.csb"));

    phone.wait(20).shot("won");
    // Adds both gains, so the test needn't know which currency was won: 2500 gold and 25 diamonds
    // would give 500 + 0 = 500.
    const int won = std::stoi(phone.text(kGold)) - 2000 + std::stoi(phone.text(kDiamonds)) - 25;
    EXPECT_EQ(phone.text("Label_Count" + sectorAtThePointer(phone)), std::to_string(won));
    EXPECT_FALSE(isEnabled(phone, "Button_Spin"));

    // After the spin is used up, the hub's button no longer opens the wheel.
    phone.tap("ImageView_TitleBack/Button_Close").wait(1).tap("Button_FreeCoin").wait(1);
    EXPECT_FALSE(phone.shows("Lottery.csb"));
}

} // namespace
} // namespace test
