#include "Classes/logic/requests/S2CProtocolManager.h"
#include "Classes/protocol/AccountMessages.h"
#include "Classes/protocol/ChatMessages.h"
#include "Classes/protocol/ConfigMessages.h"
#include "Classes/protocol/LiveMessages.h"
#include "Classes/protocol/MatchMessages.h"
#include "Classes/protocol/MessageTable.h"
#include "Classes/protocol/ShopMessages.h"
#include "Classes/protocol/SocialMessages.h"
#include "Classes/protocol/StartupMessages.h"
#include "framework/core/streams/JsonText.h"
#include "framework/core/streams/ProtocolCoder.h"
#include "tests/support/RemotePlayer.h"

#include <gmock/gmock.h>
#include <json/value.h>

#include <array>

namespace {

using test::makeRequest;
using testing::ElementsAre;

std::string styled(const std::string& text) {
    Json::Value value;
    EXPECT_TRUE(qel::parseJson(text, value)) << text;
    return qel::toStyledJson(value);
}

/// The text of a request with a blank header and these further members.
std::string requestText(int type, const std::string& members) {
    return styled(fmt::format(
        R"({{"type": {}, "version": "", "appId": 0, "targetPlatform": 0, "releasePlatform": 0, "token": ""{}{}}})",
        type, members.empty() ? "" : ", ", members));
}

std::unique_ptr<qel::Protocol> decode(const std::string& text) {
    registerReplyFactories();
    return qel::JsonProtocolCoder::getDefaultInstance().decode(text);
}

/// The reply that the text holds, which must name every key and no other.
template <typename Message>
Message decodeWhole(const std::string& text) {
    const auto message = decode(text);
    EXPECT_EQ(qel::encodeJson(*message->clone()), styled(text));
    return dynamic_cast<const Message&>(*message);
}

TEST(Messages, EveryReplyOfTheTableBuildsAClassOfItsOwn) {
    const std::vector<int> ids = replyTypes();
    EXPECT_THAT(ids, testing::Contains(S2CLiveGamblingResultPush::kType));
    for (const int id : ids) {
        const auto message = decode(fmt::format(R"({{"type": {}}})", id));
        ASSERT_TRUE(message) << id;
        EXPECT_EQ(qel::Protocol::create(id)->type, id);
        EXPECT_EQ(qel::encodeJson(*message->clone()), qel::encodeJson(*message));
    }
    EXPECT_FALSE(qel::Protocol::create(C2SUserLogin::kType));
    EXPECT_FALSE(C2SUserLogin().clone());
}

TEST(Messages, ATableThatNamesATypeTwiceIsFound) {
    struct Line {
        int type;
    };
    static_assert(namesEachTypeOnce(std::array<Line, 0>{}));
    static_assert(namesEachTypeOnce(std::array{Line{1}, Line{200000}, Line{2}}));
    for (const auto& table : {std::array{Line{1}, Line{200000}, Line{1}}, std::array{Line{3}, Line{5}, Line{5}}})
        EXPECT_FALSE(namesEachTypeOnce(table));
}

TEST(Messages, RequestsAreWrittenToTheLetter) {
    using qel::encodeJson;
    EXPECT_EQ(encodeJson(C2SGamblingProgress()), requestText(100017, ""));
    EXPECT_EQ(encodeJson(makeRequest<C2SGamblingRoll>(42, true, false, true)),
              requestText(100020, R"("gamblingId": 42, "firstFixed": true, "secondFixed": false, "thirdFixed": true,
                                     "fourthFixed": false, "fifthFixed": false)"));
    EXPECT_EQ(encodeJson(makeRequest<C2SGamblingPartResult>(5'000'000'000, 12)),
              requestText(100016, R"("gamblingId": 5000000000, "dicePosition": 12)"));
    EXPECT_EQ(encodeJson(makeRequest<C2SLiveGamblingPartResult>(7, 12)),
              requestText(100057, R"("liveGamblingId": 7, "position": 12)"));
    EXPECT_EQ(encodeJson(makeRequest<C2SUserPortrait>(std::vector<signed char>{0, 127, -128, -1})),
              requestText(100002, R"("portrait": [0, 127, -128, -1])"));
    EXPECT_EQ(encodeJson(makeRequest<C2SGetServerInfo>("DE", "en", "1", std::vector<int>(), std::set{3, 1, 2})),
              requestText(6, R"("countryCode": "DE", "lang": "en", "configVersion": "1",
                                "supportedPurchasePlatforms": null, "supportedAdPlatforms": [1, 2, 3])"));
    EXPECT_EQ(encodeJson(C2SGooglePlayVerifyPurchase()),
              requestText(13, R"("req": {"countryCode": "", "productId": "", "packageName": "", "purchaseData": "",
                                         "signature": "", "orderId": ""})"));
}

TEST(Messages, CardsDiceAndPushesAreReadToTheLetter) {
    const std::string card = R"({"useId": 9, "ones": 1, "twos": 2, "threes": 3, "fours": 4, "fives": 5, "sixes": 6,
        "threeKind": 7, "fourKind": 8, "fullHouse": 9, "smallStraight": 10, "largeStraight": 11, "fiveKind": 12,
        "chance": -1, "lastGiftId": -1, "newGiftList": [4]})";
    const auto data = decodeWhole<S2CGamblingData>(fmt::format(
        R"({{"type": 200019, "gamblingId": 1, "bet": 2, "status": 3, "myData": {0}, "opponentData": {0}}})", card));
    EXPECT_THAT(data.myData.boxes, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, -1));

    const auto roll = decodeWhole<S2CGamblingRoll>(R"({"type": 200020, "gamblingId": 1, "firstDice": 6, "secondDice": 5,
        "thirdDice": 4, "fourthDice": 3, "fifthDice": 2})");
    EXPECT_THAT(roll.dice, ElementsAre(6, 5, 4, 3, 2));

    const auto push = decodeWhole<S2CLiveGamblingPartResultPush>(R"({"type": 200063, "liveGamblingId": "5000000000",
        "opponentId": "2", "position": 4, "score": 12, "timestamp": "8", "gamblingStatus": 1})");
    EXPECT_EQ(push.liveGamblingId, "5000000000");
}

TEST(Messages, ListsOfRecordsAndErrorsAreReadToTheLetter) {
    const auto friends = decodeWhole<S2CFriendList>(R"({"type": 200031, "friendList": [
        {"friendId": 5000000000, "friendName": "Ann", "friendPortrait": "a.png", "lastGamblingTime": 7},
        {"friendId": 2, "friendName": "Bo", "friendPortrait": "", "lastGamblingTime": 0}]})");
    ASSERT_EQ(friends.friendList.size(), 2U);
    EXPECT_EQ(friends.friendList[0].friendId, 5'000'000'000);
    EXPECT_TRUE(decodeWhole<S2CFriendList>(R"({"type": 200031, "friendList": null})").friendList.empty());

    const auto chat = decodeWhole<S2CGamblingChatRecord>(R"({"type": 200024, "opponentId": 3, "recordType": 1,
        "gamblingChatItemList": [{"recordId": 5000000001, "senderId": 3, "content": "hi", "createTime": 9}]})");
    EXPECT_EQ(chat.gamblingChatItemList.at(0).recordId, 5'000'000'001);

    const auto servers = decodeWhole<S2CGetServerList>(R"({"type": 3, "retcode": 0, "quit": false,
        "logicServers": ["http://a", "http://b"], "resServers": null, "helpDocServer": "http://help"})");
    EXPECT_THAT(servers.logicServers, ElementsAre("http://a", "http://b"));

    EXPECT_EQ(decodeWhole<S2CError>(R"({"type": 200001, "errorCode": 20021})").errorCode, 20021);

    const auto config = decode(R"({"type": 200058, "liveMatchCities": ["a", "b"]})");
    EXPECT_THAT(dynamic_cast<const S2CGameConfig&>(*config).liveMatchCities,
                ElementsAre(std::pair(0, "a"), std::pair(1, "b")));

    C2SUserPortrait portrait;
    ASSERT_TRUE(qel::decodeJson(R"({"portrait": [200, -1]})", portrait));
    EXPECT_THAT(portrait.portrait, ElementsAre(-56, -1));
}

TEST(Messages, ShopAndAdRecordsAreReadToTheLetter) {
    const auto shop = decodeWhole<S2CGooglePlayShopConfig>(R"({"type": 11, "config": {"products": [{"type": 2,
        "productId": "p", "icon": "i", "itemId": 3, "quantity": 110, "originQuantity": 100, "discount": 10,
        "price": "$1", "currency": "USD", "bestValue": 1, "showInShop": 0, "skuType": "inapp"}]}})");
    EXPECT_EQ(shop.config.products.at(0).quantity, 110U);

    const auto location = decodeWhole<S2CAdLocationConfig>(R"({"type": 8, "config": {"adLocation": 1, "adChooseAlgo": 2,
        "algoParams": {"3": 5}, "adParams": {"3": "{}"}}})");
    EXPECT_EQ(location.config.algoParams.at(3), 5);

    qel::AdLogicConfig policy;
    ASSERT_TRUE(qel::decodeJson(
        R"({"purchaseVirtualCurrencyToDisableAd": 5000000000, "scheduleAdIntervals": [[{}], 7]})", policy));
    EXPECT_EQ(policy.purchaseVirtualCurrencyToDisableAd, 5'000'000'000);
    ASSERT_THAT(policy.scheduleAdIntervals, ElementsAre(testing::SizeIs(1), testing::IsEmpty()));
    EXPECT_EQ(policy.scheduleAdIntervals[0][0].maxInterval, 0);
}

TEST(Messages, ABatchKeepsItsOrderAroundAnUnknownIdAndItsCloneStandsAlone) {
    auto batch = decode(R"({"type": 1, "protocolList": {"protocols": [
        {"type": 200010, "gold": 5}, {"type": 999}, {"type": 200058, "liveMatchCities": {"-1": "x"}}]}})");
    const auto clone = batch->clone();
    batch.reset();
    const auto& messages = dynamic_cast<const S2CProtocolList&>(*clone).protocolList.protocols;
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(dynamic_cast<const S2CUserGold&>(*messages[0]).gold, 5);
    EXPECT_EQ(dynamic_cast<const S2CGameConfig&>(*messages[1]).liveMatchCities.at(-1), "x");
}

TEST(Messages, AWronglyTypedValueYieldsNoMessage) {
    for (const char* text : {R"({"type": 200010, "gold": "5"})", R"({"type": 200010, "gold": 5000000000})",
                             R"({"type": 200059, "gamblingId": 5})", R"({"type": 200019, "myData": [1]})",
                             R"({"type": 1, "protocolList": {"protocols": [{"type": 200004, "name": {}}]}})"})
        EXPECT_FALSE(decode(text)) << text;
}

} // namespace
