/*
 * Connects the type number of each reply and push with the code that decodes it and, where there
 * is one, the handler that receives it. The table `kReplies` is built at compile time, and a route
 * takes its message type from the handler's parameter, so that number, factory and handler cannot
 * drift apart. `init` walks the table twice, first for the factories and then for the processors.
 * When a message arrives, its processor casts it to the concrete type and calls a free function or
 * a method of a singleton.
 */
#include "Classes/logic/requests/S2CProtocolManager.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/EventMan.h"
#include "Classes/protocol/AccountMessages.h"
#include "Classes/protocol/ChatMessages.h"
#include "Classes/protocol/ConfigMessages.h"
#include "Classes/protocol/LiveMessages.h"
#include "Classes/protocol/MatchMessages.h"
#include "Classes/protocol/Message.h"
#include "Classes/protocol/MessageTable.h"
#include "Classes/protocol/RewardMessages.h"
#include "Classes/protocol/ShopMessages.h"
#include "Classes/protocol/SocialMessages.h"
#include "Classes/protocol/StartupMessages.h"
#include "Classes/protocol/TournamentMessages.h"
#include "framework/core/streams/Processor.h"
#include "framework/platform/ads/AdLogicMan.h"
#include "framework/platform/ads/AdMan.h"
#include "framework/platform/shop/ShopMan.h"

#include <array>
#include <memory>
#include <vector>

using qel::PurchasePlatform;

namespace {

// Both `replyOf` overloads are declared without a body because they serve only inside `decltype`,
// which deduces `Reply` from the handler's signature. A handler must therefore return void and
// take one `const Reply&`, and a member function must not be const; otherwise the deduction fails
// and the route does not compile.
template <typename Reply>
Reply replyOf(void (*handler)(const Reply&));
template <typename Singleton, typename Reply>
Reply replyOf(void (Singleton::*handler)(const Reply&));

template <typename Reply>
void handOver(const Reply& reply, void (*handler)(const Reply&)) {
    handler(reply);
}

// The singleton is looked up when a message is handed over, not when its route is registered, so
// filling the registries does not create the handlers' singletons.
template <typename Singleton, typename Reply>
void handOver(const Reply& reply, void (Singleton::*handler)(const Reply&)) {
    (Singleton::getInstance().*handler)(reply);
}

/// Hands a function, or a singleton's operation, the replies of the type that it takes.
template <auto handler>
class ReplyProcessor : public qel::Processor {
public:
    using Reply = decltype(replyOf(handler));

    // The cast is not checked at run time. It holds because `handledBy` puts `Reply::kType`,
    // `Reply::create` and this processor into the same route; a processor registered under another
    // type's number would read the message as the wrong class.
    void process(const qel::Protocol& message) const override { handOver(static_cast<const Reply&>(message), handler); }
};

/// How the game takes one type of reply or push: the factory that decodes it, and the processor that hands it on.
struct ReplyRoute {
    // The key under which both the factory and the processor are registered.
    int type;
    qel::Protocol::Factory create;
    /// Null when no processor takes the reply, so that the callback of its request gets it.
    std::shared_ptr<const qel::Processor> (*makeProcessor)();
};

/// The route of the replies that the handler takes, from the type of its parameter.
template <auto handler>
constexpr ReplyRoute handledBy() {
    using Processor = ReplyProcessor<handler>;
    using Reply = typename Processor::Reply;
    // A lambda without captures converts to a plain function pointer, which lets the whole route
    // be a compile-time constant. The processor itself is allocated only when `init` calls that
    // pointer.
    return {Reply::kType, &Reply::create,
            []() -> std::shared_ptr<const qel::Processor> { return std::make_shared<Processor>(); }};
}

/// The route of a reply that only the callback of its request reads, or that holds further replies.
template <typename Reply>
constexpr ReplyRoute decodedOnly() {
    return {Reply::kType, &Reply::create, nullptr};
}

/// Keeps the replies of that type from the sender's callback.
template <typename Reply>
void swallow(const Reply&) {}

void acknowledge(const S2CVoid&) {
    // The event carries nothing from the reply, so listeners learn only that one has come.
    EventMan::raise(kEventTypeProtocolVoid);
}

void addAdLocation(const S2CAdLocationConfig& reply) {
    qel::AdMan::addAdLocationConfig(reply.config);
}

void setAdPolicy(const S2CAdLogicConfig& reply) {
    qel::AdLogicMan::getInstance().setConfig(reply.config);
}

// The platform is a template argument because a handler may take nothing but the reply. Each shop
// thus gets a function of its own, which the table can name.
template <typename Reply, int platform>
void configureShop(const Reply& reply) {
    // Null means that this shop is not supported here, and its configuration is then dropped.
    if (qel::ShopMan* shop = qel::ShopMan::getSupportedShopMan(platform)) {
        // The configuration goes in first, so that the activation check runs with it in place.
        shop->setShopConfig(reply.config);
        shop->checkActivate();
    }
}

template <typename Reply, int platform>
void passVerdict(const Reply& reply) {
    // Here the active shop is asked for, not merely a supported one; without one the verdict goes
    // nowhere. A `retcode` of 0 counts as success, and any other value is passed on as false
    // together with `res`.
    if (qel::ShopMan* shop = qel::ShopMan::getActiveShopMan(platform))
        shop->onVerifyPurchase(reply.retcode == 0, reply.res);
}

void takeBoughtProducts(const S2CFirstDouble& reply) {
    LogicMan::getInstance().onGetBoughtProductList(reply.firstDoubleList);
}

// The array's length is deduced from its lines, so a new reply needs one line here and no count to
// adjust. A line either names a handler, which also fixes the message type, or uses `decodedOnly`
// with the type itself. The order matters to `replyTypes`, which returns it unchanged;
// registration is keyed by type.
constexpr std::array kReplies = {
    decodedOnly<S2CProtocolList>(),
    handledBy<acknowledge>(),
    handledBy<&LogicMan::onPrtcError>(),

    decodedOnly<S2CGetServerList>(),
    decodedOnly<S2CCheckVersion>(),
    decodedOnly<S2CGetServerInfo>(),
    decodedOnly<S2CUpdateSocialInfo>(),

    handledBy<addAdLocation>(),
    handledBy<setAdPolicy>(),
    handledBy<configureShop<S2CAppStoreShopConfig, PurchasePlatform::AppStore>>(),
    handledBy<configureShop<S2CGooglePlayShopConfig, PurchasePlatform::GooglePlay>>(),
    handledBy<passVerdict<S2CAppStoreVerifyPurchase, PurchasePlatform::AppStore>>(),
    handledBy<passVerdict<S2CGooglePlayVerifyPurchase, PurchasePlatform::GooglePlay>>(),

    handledBy<&LogicMan::onPrtcUserLogin>(),
    handledBy<&LogicMan::onPrtcUserInfo>(),
    handledBy<&LogicMan::onPrtcUserName>(),
    handledBy<&LogicMan::onPrtcUserPortrait>(),
    handledBy<&LogicMan::onPrtcUserGender>(),
    handledBy<&LogicMan::onPrtcUserAge>(),
    handledBy<&LogicMan::onPrtcUserStats>(),
    handledBy<&LogicMan::onPrtcResetStats>(),
    handledBy<&LogicMan::onPrtcUserGold>(),
    handledBy<&LogicMan::onPrtcUserDiamond>(),
    handledBy<&LogicMan::onPrtcUserNotice>(),
    handledBy<&LogicMan::onPrtcBindEmail>(),
    handledBy<&LogicMan::onPrtcChangePwd>(),
    handledBy<swallow<S2CDeviceToken>>(),
    handledBy<&LogicMan::onPrtcFlushMainData>(),

    handledBy<&LogicMan::onPrtcMatchMe>(),
    handledBy<&LogicMan::onPrtcInviteOpponentMsg>(),
    handledBy<&LogicMan::onPrtcGamblingRoll>(),
    handledBy<&LogicMan::onPrtcGamblingSurrender>(),
    handledBy<&LogicMan::onPrtcGamblingData>(),
    handledBy<&LogicMan::onPrtcGamblingProgress>(),
    handledBy<&LogicMan::onPrtcGamblingSpecificProgress>(),
    handledBy<&LogicMan::onPrtcGamblingAndTournamentInfo>(),
    handledBy<&LogicMan::onPrtcGamblingNewGiftMark>(),
    handledBy<&LogicMan::onPrtcGamblingPlayPush>(),

    handledBy<&LogicMan::onPrtcGamblingChat>(),
    handledBy<&LogicMan::onPrtcGamblingChatRecord>(),
    handledBy<&LogicMan::onPrtcGamblingNewChatMark>(),

    handledBy<&LogicMan::onPrtcGiftGive>(),
    handledBy<&LogicMan::onPrtcGiftReceivedList>(),
    handledBy<&LogicMan::onPrtcFriendList>(),
    handledBy<&LogicMan::onPrtcFriendInvitationList>(),
    handledBy<&LogicMan::onPrtcFriendInvitationAnswer>(),

    handledBy<&LogicMan::onPrtcLottery>(),
    handledBy<&LogicMan::onPrtcLuckCardLottery>(),
    handledBy<takeBoughtProducts>(),
    handledBy<swallow<S2CReceiveReward>>(),
    handledBy<&LogicMan::onPrtcAnnouncement>(),
    handledBy<&LogicMan::onPrtcNextBonusShareTime>(),

    handledBy<&LogicMan::onPrtcCurrentTournament>(),
    handledBy<&LogicMan::onPrtcTournamentData>(),
    handledBy<&LogicMan::onPrtcTournamentRoll>(),
    handledBy<&LogicMan::onPrtcTournamentPartResult>(),
    handledBy<&LogicMan::onPrtcTournamentRecord>(),
    handledBy<&LogicMan::onPrtcCurrentTournamentStandings>(),
    handledBy<&LogicMan::onPrtcGlobalTournamentStandings>(),
    handledBy<&LogicMan::onPrtcTournamentExpire>(),
    handledBy<&LogicMan::onPrtcCurrentTournamentList>(),
    handledBy<&LogicMan::onPrtcTournamentPrize>(),
    handledBy<&LogicMan::onPrtcEnterGlobalStanding>(),

    handledBy<&LogicMan::onPrtcLiveMatchMe>(),
    handledBy<&LogicMan::onPrtcLiveMatchMeCancel>(),
    handledBy<&LogicMan::onPrtcLiveMatchFriend>(),
    handledBy<&LogicMan::onPrtcLiveMatchFriendAnswer>(),
    handledBy<&LogicMan::onPrtcLiveMatchFriendCancel>(),
    handledBy<&LogicMan::onPrtcLiveGamblingData>(),
    handledBy<&LogicMan::onPrtcLiveGamblingRoll>(),
    handledBy<&LogicMan::onPrtcLiveMatchedPush>(),
    handledBy<&LogicMan::onPrtcLiveFriendNoticePush>(),
    handledBy<&LogicMan::onPrtcLiveFriendAnswerPush>(),
    handledBy<&LogicMan::onPrtcLiveGamblingPartResultPush>(),
    handledBy<&LogicMan::onPrtcLiveGamblingResultPush>(),

    handledBy<&ConfigMan::onPrtcConfigData>(),
};
// Two handlers that take the same message type would produce the same key, and the later
// registration would replace the earlier one unnoticed. The check turns that into a build error.
static_assert(namesEachTypeOnce(kReplies), "a reply has two lines in the table");

} // namespace

S2CProtocolManager& S2CProtocolManager::getInstance() {
    // Constructed on the first call; the language guarantees that this happens once even when
    // threads race for it.
    static S2CProtocolManager s_instance;
    return s_instance;
}

std::vector<int> replyTypes() {
    std::vector<int> types;
    for (const ReplyRoute& reply : kReplies)
        types.push_back(reply.type);
    return types;
}

void registerReplyFactories() {
    // Only decoding is set up here, which serves a caller that wants to build messages without any
    // of them reaching `LogicMan` or the other handlers.
    for (const ReplyRoute& reply : kReplies)
        qel::Protocol::registerProtocol(reply.type, reply.create);
}

void S2CProtocolManager::init() {
    registerReplyFactories();
    for (const ReplyRoute& reply : kReplies) {
        // Routes from `decodedOnly` have a null pointer here, which must not be called. Skipping
        // them leaves their type without a processor, and that is what lets the request's callback
        // have the reply.
        if (reply.makeProcessor)
            qel::Processor::registerProcessor(reply.type, reply.makeProcessor());
    }
}
