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

/// The processor that hands its messages to a function.
class ReplyProcessor : public qel::Processor {
public:
    using Handler = std::function<void(const qel::Protocol&)>;

    explicit ReplyProcessor(Handler handler) : m_handler(std::move(handler)) {}

    void process(const qel::Protocol& message) const override { m_handler(message); }

private:
    Handler m_handler;
};

template <typename Reply>
void on(auto handler) {
    const auto process = [handler](const qel::Protocol& message) { handler(static_cast<const Reply&>(message)); };
    qel::Processor::registerProcessor(Reply::kType, std::make_shared<ReplyProcessor>(process));
}

/// Sends the replies of the handler's type to the controller.
template <typename Reply>
void route(void (LogicMan::*handler)(const Reply&)) {
    on<Reply>([handler](const Reply& reply) { (LogicMan::getInstance().*handler)(reply); });
}

/// Keeps the replies of that type from the sender's callback.
template <typename Reply>
void swallow() {
    on<Reply>([](const Reply&) {});
}

template <typename ConfigReply, typename VerifyReply>
void routeShop(int platform) {
    on<ConfigReply>([platform](const ConfigReply& reply) {
        if (qel::ShopMan* shop = qel::ShopMan::getSupportedShopMan(platform)) {
            shop->setShopConfig(reply.config);
            shop->checkActivate();
        }
    });
    on<VerifyReply>([platform](const VerifyReply& reply) {
        if (qel::ShopMan* shop = qel::ShopMan::getActiveShopMan(platform))
            shop->onVerifyPurchase(reply.retcode == 0, reply.res);
    });
}

void registerServiceProcessors() {
    on<S2CAdLocationConfig>([](const auto& reply) { qel::AdMan::addAdLocationConfig(reply.config); });
    on<S2CAdLogicConfig>([](const auto& reply) { qel::AdLogicMan::getInstance().setConfig(reply.config); });
    routeShop<S2CAppStoreShopConfig, S2CAppStoreVerifyPurchase>(PurchasePlatform::AppStore);
    routeShop<S2CGooglePlayShopConfig, S2CGooglePlayVerifyPurchase>(PurchasePlatform::GooglePlay);
    on<S2CGameConfig>([](const auto& reply) { ConfigMan::getInstance().onPrtcConfigData(reply); });
    on<S2CVoid>([](const auto&) { EventMan::raise(kEventTypeProtocolVoid); });
    swallow<S2CDeviceToken>();
    swallow<S2CReceiveReward>();
}

void registerControllerProcessors() {
    route(&LogicMan::onPrtcUserLogin);
    route(&LogicMan::onPrtcError);

    route(&LogicMan::onPrtcUserInfo);
    route(&LogicMan::onPrtcUserName);
    route(&LogicMan::onPrtcUserPortrait);
    route(&LogicMan::onPrtcUserGender);
    route(&LogicMan::onPrtcUserAge);
    route(&LogicMan::onPrtcUserGold);
    route(&LogicMan::onPrtcUserDiamond);
    route(&LogicMan::onPrtcUserNotice);
    route(&LogicMan::onPrtcUserStats);
    route(&LogicMan::onPrtcResetStats);
    route(&LogicMan::onPrtcBindEmail);
    route(&LogicMan::onPrtcChangePwd);

    route(&LogicMan::onPrtcGamblingProgress);
    route(&LogicMan::onPrtcGamblingAndTournamentInfo);
    route(&LogicMan::onPrtcGamblingData);
    route(&LogicMan::onPrtcGamblingRoll);
    route(&LogicMan::onPrtcGamblingSurrender);
    route(&LogicMan::onPrtcMatchMe);
    route(&LogicMan::onPrtcInviteOpponentMsg);
    route(&LogicMan::onPrtcGamblingPlayPush);
    route(&LogicMan::onPrtcGamblingNewChatMark);
    route(&LogicMan::onPrtcGamblingNewGiftMark);
    route(&LogicMan::onPrtcFlushMainData);

    route(&LogicMan::onPrtcLiveMatchMe);
    route(&LogicMan::onPrtcLiveMatchMeCancel);
    route(&LogicMan::onPrtcLiveMatchFriend);
    route(&LogicMan::onPrtcLiveMatchFriendAnswer);
    route(&LogicMan::onPrtcLiveMatchFriendCancel);
    route(&LogicMan::onPrtcLiveGamblingData);
    route(&LogicMan::onPrtcLiveGamblingRoll);
    route(&LogicMan::onPrtcLiveMatchedPush);
    route(&LogicMan::onPrtcLiveFriendNoticePush);
    route(&LogicMan::onPrtcLiveFriendAnswerPush);
    route(&LogicMan::onPrtcLiveGamblingPartResultPush);
    route(&LogicMan::onPrtcLiveGamblingResultPush);

    route(&LogicMan::onPrtcCurrentTournament);
    route(&LogicMan::onPrtcCurrentTournamentStandings);
    route(&LogicMan::onPrtcGlobalTournamentStandings);
    route(&LogicMan::onPrtcTournamentData);
    route(&LogicMan::onPrtcTournamentRoll);
    route(&LogicMan::onPrtcTournamentPartResult);
    route(&LogicMan::onPrtcTournamentRecord);
    route(&LogicMan::onPrtcTournamentExpire);
    route(&LogicMan::onPrtcCurrentTournamentList);
    route(&LogicMan::onPrtcTournamentPrize);
    route(&LogicMan::onPrtcEnterGlobalStanding);

    route(&LogicMan::onPrtcFriendList);
    route(&LogicMan::onPrtcFriendInvitationList);
    route(&LogicMan::onPrtcFriendInvitationAnswer);
    route(&LogicMan::onPrtcGamblingChat);
    route(&LogicMan::onPrtcGamblingChatRecord);
    route(&LogicMan::onPrtcGiftGive);
    route(&LogicMan::onPrtcGiftReceivedList);

    route(&LogicMan::onPrtcAnnouncement);
    route(&LogicMan::onPrtcLottery);
    route(&LogicMan::onPrtcLuckCardLottery);
    route(&LogicMan::onPrtcNextBonusShareTime);

    on<S2CFirstDouble>(
        [](const auto& reply) { LogicMan::getInstance().onGetBoughtProductList(reply.firstDoubleList); });
    on<S2CGamblingSpecificProgress>([](const auto& reply) {
        S2CGamblingProgress list;
        list.gamblingProgressList = {reply.gamblingSpecificProgress};
        LogicMan::getInstance().onPrtcGamblingProgress(list);
    });
}

} // namespace

S2CProtocolManager& S2CProtocolManager::getInstance() {
    static S2CProtocolManager s_instance;
    return s_instance;
}

void S2CProtocolManager::init() {
    registerReplyFactories();
    registerServiceProcessors();
    registerControllerProcessors();
}
