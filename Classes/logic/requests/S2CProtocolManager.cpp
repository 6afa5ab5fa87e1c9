#include "Classes/logic/requests/S2CProtocolManager.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/EventMan.h"
#include "Classes/protocol/AccountMessages.h"
#include "Classes/protocol/ChatMessages.h"
#include "Classes/protocol/LiveMessages.h"
#include "Classes/protocol/MatchMessages.h"
#include "Classes/protocol/ReplyFactories.h"
#include "Classes/protocol/RewardMessages.h"
#include "Classes/protocol/ShopMessages.h"
#include "Classes/protocol/SocialMessages.h"
#include "Classes/protocol/TournamentMessages.h"
#include "framework/core/streams/Processor.h"
#include "framework/platform/ads/AdLogicMan.h"
#include "framework/platform/ads/AdMan.h"
#include "framework/platform/shop/ShopMan.h"

using qel::PurchasePlatform;

namespace {

template <typename Reply>
Reply replyOf(void (*handler)(const Reply&));
template <typename Singleton, typename Reply>
Reply replyOf(void (Singleton::*handler)(const Reply&));

template <typename Reply>
void handOver(const Reply& reply, void (*handler)(const Reply&)) {
    handler(reply);
}

template <typename Singleton, typename Reply>
void handOver(const Reply& reply, void (Singleton::*handler)(const Reply&)) {
    (Singleton::getInstance().*handler)(reply);
}

/// Hands a function, or a singleton's operation, the replies of the type that it takes.
template <auto handler>
class ReplyProcessor : public qel::Processor {
public:
    using Reply = decltype(replyOf(handler));

    void process(const qel::Protocol& message) const override { handOver(static_cast<const Reply&>(message), handler); }
};

template <typename... Processors>
void registerAll() {
    (qel::Processor::registerProcessor(Processors::Reply::kType, std::make_shared<Processors>()), ...);
}

/// Keeps the replies of that type from the sender's callback.
template <typename Reply>
void swallow(const Reply&) {}

void acknowledge(const S2CVoid&) {
    EventMan::raise(kEventTypeProtocolVoid);
}

void addAdLocation(const S2CAdLocationConfig& reply) {
    qel::AdMan::addAdLocationConfig(reply.config);
}

void setAdPolicy(const S2CAdLogicConfig& reply) {
    qel::AdLogicMan::getInstance().setConfig(reply.config);
}

template <typename Reply, int platform>
void configureShop(const Reply& reply) {
    if (qel::ShopMan* shop = qel::ShopMan::getSupportedShopMan(platform)) {
        shop->setShopConfig(reply.config);
        shop->checkActivate();
    }
}

template <typename Reply, int platform>
void passVerdict(const Reply& reply) {
    if (qel::ShopMan* shop = qel::ShopMan::getActiveShopMan(platform))
        shop->onVerifyPurchase(reply.retcode == 0, reply.res);
}

void takeBoughtProducts(const S2CFirstDouble& reply) {
    LogicMan::getInstance().onGetBoughtProductList(reply.firstDoubleList);
}

using S2CAdLocationConfigProcessor = ReplyProcessor<addAdLocation>;
using S2CAdLogicConfigProcessor = ReplyProcessor<setAdPolicy>;
using S2CAppStoreShopConfigProcessor = ReplyProcessor<configureShop<S2CAppStoreShopConfig, PurchasePlatform::AppStore>>;
using S2CGooglePlayShopConfigProcessor =
    ReplyProcessor<configureShop<S2CGooglePlayShopConfig, PurchasePlatform::GooglePlay>>;
using S2CAppStoreVerifyPurchaseProcessor =
    ReplyProcessor<passVerdict<S2CAppStoreVerifyPurchase, PurchasePlatform::AppStore>>;
using S2CGooglePlayVerifyPurchaseProcessor =
    ReplyProcessor<passVerdict<S2CGooglePlayVerifyPurchase, PurchasePlatform::GooglePlay>>;
using S2CVoidProcessor = ReplyProcessor<acknowledge>;
using S2CErrorProcessor = ReplyProcessor<&LogicMan::onPrtcError>;
using S2CUserLoginProcessor = ReplyProcessor<&LogicMan::onPrtcUserLogin>;
using S2CUserInfoProcessor = ReplyProcessor<&LogicMan::onPrtcUserInfo>;
using S2CUserNameProcessor = ReplyProcessor<&LogicMan::onPrtcUserName>;
using S2CUserPortraitProcessor = ReplyProcessor<&LogicMan::onPrtcUserPortrait>;
using S2CUserGenderProcessor = ReplyProcessor<&LogicMan::onPrtcUserGender>;
using S2CUserAgeProcessor = ReplyProcessor<&LogicMan::onPrtcUserAge>;
using S2CUserStatsProcessor = ReplyProcessor<&LogicMan::onPrtcUserStats>;
using S2CResetStatsProcessor = ReplyProcessor<&LogicMan::onPrtcResetStats>;
using S2CUserGoldProcessor = ReplyProcessor<&LogicMan::onPrtcUserGold>;
using S2CUserDiamondProcessor = ReplyProcessor<&LogicMan::onPrtcUserDiamond>;
using S2CUserNoticeProcessor = ReplyProcessor<&LogicMan::onPrtcUserNotice>;
using S2CEMailBindProcessor = ReplyProcessor<&LogicMan::onPrtcBindEmail>;
using S2CUpdatePwdProcessor = ReplyProcessor<&LogicMan::onPrtcChangePwd>;
using S2CDeviceTokenProcessor = ReplyProcessor<swallow<S2CDeviceToken>>;
using S2CFlushMainDataProcessor = ReplyProcessor<&LogicMan::onPrtcFlushMainData>;
using S2CInviteOpponentMsgProcessor = ReplyProcessor<&LogicMan::onPrtcInviteOpponentMsg>;
using S2CGamblingProgressProcessor = ReplyProcessor<&LogicMan::onPrtcGamblingProgress>;
using S2CGamblingDataProcessor = ReplyProcessor<&LogicMan::onPrtcGamblingData>;
using S2CGamblingRollProcessor = ReplyProcessor<&LogicMan::onPrtcGamblingRoll>;
using S2CGamblingSurrenderProcessor = ReplyProcessor<&LogicMan::onPrtcGamblingSurrender>;
using S2CMatchMeProcessor = ReplyProcessor<&LogicMan::onPrtcMatchMe>;
using S2CGamblingChatProcessor = ReplyProcessor<&LogicMan::onPrtcGamblingChat>;
using S2CGamblingChatRecordProcessor = ReplyProcessor<&LogicMan::onPrtcGamblingChatRecord>;
using S2CGamblingNewChatMarkProcessor = ReplyProcessor<&LogicMan::onPrtcGamblingNewChatMark>;
using S2CGamblingNewGiftMarkProcessor = ReplyProcessor<&LogicMan::onPrtcGamblingNewGiftMark>;
using S2CGamblingAndTournamentInfoProcessor = ReplyProcessor<&LogicMan::onPrtcGamblingAndTournamentInfo>;
using S2CGamblingSpecificProgressProcessor = ReplyProcessor<&LogicMan::onPrtcGamblingSpecificProgress>;
using S2CGiftGiveProcessor = ReplyProcessor<&LogicMan::onPrtcGiftGive>;
using S2CGiftReceivedListProcessor = ReplyProcessor<&LogicMan::onPrtcGiftReceivedList>;
using S2CFriendListProcessor = ReplyProcessor<&LogicMan::onPrtcFriendList>;
using S2CFriendInvitationListProcessor = ReplyProcessor<&LogicMan::onPrtcFriendInvitationList>;
using S2CFriendInvitationAnswerProcessor = ReplyProcessor<&LogicMan::onPrtcFriendInvitationAnswer>;
using S2CLotteryProcessor = ReplyProcessor<&LogicMan::onPrtcLottery>;
using S2CLuckCardLotteryProcessor = ReplyProcessor<&LogicMan::onPrtcLuckCardLottery>;
using S2CFirstDoubleProcessor = ReplyProcessor<takeBoughtProducts>;
using S2CCurrentTournamentProcessor = ReplyProcessor<&LogicMan::onPrtcCurrentTournament>;
using S2CTournamentDataProcessor = ReplyProcessor<&LogicMan::onPrtcTournamentData>;
using S2CTournamentRollProcessor = ReplyProcessor<&LogicMan::onPrtcTournamentRoll>;
using S2CTournamentPartResultProcessor = ReplyProcessor<&LogicMan::onPrtcTournamentPartResult>;
using S2CTournamentRecordProcessor = ReplyProcessor<&LogicMan::onPrtcTournamentRecord>;
using S2CCurrentTournamentStandingsProcessor = ReplyProcessor<&LogicMan::onPrtcCurrentTournamentStandings>;
using S2CGlobalTournamentStandingsProcessor = ReplyProcessor<&LogicMan::onPrtcGlobalTournamentStandings>;
using S2CTournamentExpireProcessor = ReplyProcessor<&LogicMan::onPrtcTournamentExpire>;
using S2CCurrentTournamentListProcessor = ReplyProcessor<&LogicMan::onPrtcCurrentTournamentList>;
using S2CTournamentPrizeProcessor = ReplyProcessor<&LogicMan::onPrtcTournamentPrize>;
using S2CEnterGlobalStandingProcessor = ReplyProcessor<&LogicMan::onPrtcEnterGlobalStanding>;
using S2CReceiveRewardProcessor = ReplyProcessor<swallow<S2CReceiveReward>>;
using S2CAnnouncementProcessor = ReplyProcessor<&LogicMan::onPrtcAnnouncement>;
using S2CShareBonusTimeProcessor = ReplyProcessor<&LogicMan::onPrtcNextBonusShareTime>;
using S2CLiveMatchMeProcessor = ReplyProcessor<&LogicMan::onPrtcLiveMatchMe>;
using S2CLiveMatchMeCancelProcessor = ReplyProcessor<&LogicMan::onPrtcLiveMatchMeCancel>;
using S2CLiveMatchFriendProcessor = ReplyProcessor<&LogicMan::onPrtcLiveMatchFriend>;
using S2CLiveMatchFriendAnswerProcessor = ReplyProcessor<&LogicMan::onPrtcLiveMatchFriendAnswer>;
using S2CLiveMatchFriendCancelProcessor = ReplyProcessor<&LogicMan::onPrtcLiveMatchFriendCancel>;
using S2CLiveGamblingDataProcessor = ReplyProcessor<&LogicMan::onPrtcLiveGamblingData>;
using S2CLiveGamblingRollProcessor = ReplyProcessor<&LogicMan::onPrtcLiveGamblingRoll>;
using S2CGameConfigProcessor = ReplyProcessor<&ConfigMan::onPrtcConfigData>;
using S2CGamblingPlayPushProcessor = ReplyProcessor<&LogicMan::onPrtcGamblingPlayPush>;
using S2CLiveMatchedPushProcessor = ReplyProcessor<&LogicMan::onPrtcLiveMatchedPush>;
using S2CLiveFriendNoticePushProcessor = ReplyProcessor<&LogicMan::onPrtcLiveFriendNoticePush>;
using S2CLiveFriendAnswerPushProcessor = ReplyProcessor<&LogicMan::onPrtcLiveFriendAnswerPush>;
using S2CLiveGamblingPartResultPushProcessor = ReplyProcessor<&LogicMan::onPrtcLiveGamblingPartResultPush>;
using S2CLiveGamblingResultPushProcessor = ReplyProcessor<&LogicMan::onPrtcLiveGamblingResultPush>;

} // namespace

S2CProtocolManager& S2CProtocolManager::getInstance() {
    static S2CProtocolManager s_instance;
    return s_instance;
}

void S2CProtocolManager::init() {
    registerReplyFactories();
    registerAll<
        S2CAdLocationConfigProcessor, S2CAdLogicConfigProcessor, S2CAppStoreShopConfigProcessor,
        S2CGooglePlayShopConfigProcessor, S2CAppStoreVerifyPurchaseProcessor, S2CGooglePlayVerifyPurchaseProcessor,
        S2CVoidProcessor, S2CErrorProcessor, S2CUserLoginProcessor, S2CUserInfoProcessor, S2CUserNameProcessor,
        S2CUserPortraitProcessor, S2CUserGenderProcessor, S2CUserAgeProcessor, S2CUserStatsProcessor,
        S2CResetStatsProcessor, S2CUserGoldProcessor, S2CUserDiamondProcessor, S2CUserNoticeProcessor,
        S2CEMailBindProcessor, S2CUpdatePwdProcessor, S2CDeviceTokenProcessor, S2CFlushMainDataProcessor,
        S2CInviteOpponentMsgProcessor, S2CGamblingProgressProcessor, S2CGamblingDataProcessor, S2CGamblingRollProcessor,
        S2CGamblingSurrenderProcessor, S2CMatchMeProcessor, S2CGamblingChatProcessor, S2CGamblingChatRecordProcessor,
        S2CGamblingNewChatMarkProcessor, S2CGamblingNewGiftMarkProcessor, S2CGamblingAndTournamentInfoProcessor,
        S2CGamblingSpecificProgressProcessor, S2CGiftGiveProcessor, S2CGiftReceivedListProcessor,
        S2CFriendListProcessor, S2CFriendInvitationListProcessor, S2CFriendInvitationAnswerProcessor,
        S2CLotteryProcessor, S2CLuckCardLotteryProcessor, S2CFirstDoubleProcessor, S2CCurrentTournamentProcessor,
        S2CTournamentDataProcessor, S2CTournamentRollProcessor, S2CTournamentPartResultProcessor,
        S2CTournamentRecordProcessor, S2CCurrentTournamentStandingsProcessor, S2CGlobalTournamentStandingsProcessor,
        S2CTournamentExpireProcessor, S2CCurrentTournamentListProcessor, S2CTournamentPrizeProcessor,
        S2CEnterGlobalStandingProcessor, S2CReceiveRewardProcessor, S2CAnnouncementProcessor,
        S2CShareBonusTimeProcessor, S2CLiveMatchMeProcessor, S2CLiveMatchMeCancelProcessor, S2CLiveMatchFriendProcessor,
        S2CLiveMatchFriendAnswerProcessor, S2CLiveMatchFriendCancelProcessor, S2CLiveGamblingDataProcessor,
        S2CLiveGamblingRollProcessor, S2CGameConfigProcessor, S2CGamblingPlayPushProcessor, S2CLiveMatchedPushProcessor,
        S2CLiveFriendNoticePushProcessor, S2CLiveFriendAnswerPushProcessor, S2CLiveGamblingPartResultPushProcessor,
        S2CLiveGamblingResultPushProcessor>();
}
