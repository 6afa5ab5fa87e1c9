/*
 * Registers a factory for each reply and push named below, keyed by the class's type number, so
 * that the protocol layer can build the right object from the number alone. The classes are
 * grouped roughly by subject, one call per group, and requests have no place here because the
 * client only sends them. A reply class that is missing from these lists still compiles but gets
 * no factory here.
 */
#include "Classes/protocol/ReplyFactories.h"

#include "Classes/protocol/AccountMessages.h"
#include "Classes/protocol/ChatMessages.h"
#include "Classes/protocol/ConfigMessages.h"
#include "Classes/protocol/LiveMessages.h"
#include "Classes/protocol/MatchMessages.h"
#include "Classes/protocol/Message.h"
#include "Classes/protocol/RewardMessages.h"
#include "Classes/protocol/ShopMessages.h"
#include "Classes/protocol/SocialMessages.h"
#include "Classes/protocol/StartupMessages.h"
#include "Classes/protocol/TournamentMessages.h"

namespace {

// The fold over the comma operator makes one registerProtocol call per class, from left to right.
// S2CLottery, for example, is declared with 200034 and goes in under that number.
template <typename... Replies>
void registerAll() {
    (qel::Protocol::registerProtocol(Replies::kType, &Replies::create), ...);
}

} // namespace

void registerReplyFactories() {
    registerAll<S2CProtocolList, S2CVoid, S2CError>();
    registerAll<S2CGetServerList, S2CCheckVersion, S2CGetServerInfo, S2CUpdateSocialInfo>();
    // The numbers 12 and 13 between these classes belong to the two purchase requests, so the
    // replies go from 11 straight to 14.
    registerAll<S2CAdLocationConfig, S2CAdLogicConfig, S2CAppStoreShopConfig, S2CGooglePlayShopConfig,
                S2CAppStoreVerifyPurchase, S2CGooglePlayVerifyPurchase>();
    registerAll<S2CUserLogin, S2CUserInfo, S2CUserName, S2CUserPortrait, S2CUserGender, S2CUserAge, S2CUserStats,
                S2CResetStats, S2CUserGold, S2CUserDiamond, S2CUserNotice, S2CEMailBind, S2CUpdatePwd, S2CDeviceToken,
                S2CFlushMainData>();
    registerAll<S2CMatchMe, S2CInviteOpponentMsg, S2CGamblingRoll, S2CGamblingSurrender, S2CGamblingData,
                S2CGamblingProgress, S2CGamblingSpecificProgress, S2CGamblingAndTournamentInfo, S2CGamblingNewGiftMark,
                S2CGamblingPlayPush>();
    registerAll<S2CGamblingChat, S2CGamblingChatRecord, S2CGamblingNewChatMark>();
    registerAll<S2CGiftGive, S2CGiftReceivedList, S2CFriendList, S2CFriendInvitationList, S2CFriendInvitationAnswer>();
    registerAll<S2CLottery, S2CLuckCardLottery, S2CFirstDouble, S2CReceiveReward, S2CAnnouncement, S2CShareBonusTime>();
    // These run without a gap from 200037 to 200047 in the order of their declarations, which
    // makes a missing one easy to spot.
    registerAll<S2CCurrentTournament, S2CTournamentData, S2CTournamentRoll, S2CTournamentPartResult,
                S2CTournamentRecord, S2CCurrentTournamentStandings, S2CGlobalTournamentStandings, S2CTournamentExpire,
                S2CCurrentTournamentList, S2CTournamentPrize, S2CEnterGlobalStanding>();
    registerAll<S2CLiveMatchMe, S2CLiveMatchMeCancel, S2CLiveMatchFriend, S2CLiveMatchFriendAnswer,
                S2CLiveMatchFriendCancel, S2CLiveGamblingData, S2CLiveGamblingRoll, S2CLiveMatchedPush,
                S2CLiveFriendNoticePush, S2CLiveFriendAnswerPush, S2CLiveGamblingPartResultPush,
                S2CLiveGamblingResultPush>();
    registerAll<S2CGameConfig>();
}
