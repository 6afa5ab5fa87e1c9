/*
 * Turns each call of the request API into one C2S message and passes it to send, which posts it to
 * a logic server with a timeout of kTimeoutSeconds. The methods here pass their arguments on
 * without checking ids, bets or texts, and leave the version and login token to fillBaseInfo. They
 * change no game state: what the server decides comes back later through a processor or the
 * callbacks. False means that no logic server was known and nothing was sent; true means only that
 * the request was handed to a loader.
 */
#include "Classes/logic/model/Game.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/protocol/AccountMessages.h"
#include "Classes/protocol/ChatMessages.h"
#include "Classes/protocol/LiveMessages.h"
#include "Classes/protocol/MatchMessages.h"
#include "Classes/protocol/RewardMessages.h"
#include "Classes/protocol/SocialMessages.h"
#include "Classes/protocol/TournamentMessages.h"
#include "framework/core/config/Localization.h"

// --- Account

bool MsgMan::login(int accountType, const std::string& identity, const std::string& password, Callbacks callbacks) {
    // The request still carries the token held before this login. If a reply replaces Game's
    // token, isAnsweringAnotherLogin turns true for the messages that follow in the same batch.
    C2SUserLogin request;
    request.accountType = accountType;
    request.identity = identity;
    request.password = password;
    return send(request, callbacks);
}

bool MsgMan::signUp(const std::string& email, const std::string& password, const std::string& name,
                    Callbacks callbacks) {
    C2SSignUp request;
    request.email = email;
    request.password = password;
    request.name = name;
    return send(request, callbacks);
}

bool MsgMan::bindEmail(const std::string& email, const std::string& password, Callbacks callbacks) {
    // No user id is passed; the token that fillBaseInfo adds is what ties the request to the
    // present login.
    C2SEMailBind request;
    request.email = email;
    request.password = password;
    return send(request, callbacks);
}

bool MsgMan::changePass(const std::string& password, Callbacks callbacks) {
    // Takes just the new password; asking for the old one or for a repeat is up to the caller.
    C2SUpdatePwd request;
    request.password = password;
    return send(request, callbacks);
}

bool MsgMan::sendDeviceToken(const std::string& deviceToken, Callbacks callbacks) {
    // This token is a field of its own, apart from the login token that fillBaseInfo writes into
    // every request.
    C2SDeviceToken request;
    request.deviceToken = deviceToken;
    return send(request, callbacks);
}

bool MsgMan::flushGameData(Callbacks callbacks) {
    // No local data is passed along. The temporary can be sent directly because send takes auto&&
    // and fillBaseInfo then fills it in through a plain reference.
    return send(C2SFlushMainData(), callbacks);
}

bool MsgMan::changeUserName(const std::string& name, Callbacks callbacks) {
    C2SUserName request;
    request.name = name;
    return send(request, callbacks);
}

bool MsgMan::uploadPortrait(const std::vector<signed char>& bytes, Callbacks callbacks) {
    C2SUserPortrait request;
    // Copies the whole image into the request, so the caller's buffer is free again once this
    // returns.
    request.portrait = bytes;
    return send(request, callbacks);
}

bool MsgMan::setUserGender(int gender, Callbacks callbacks) {
    C2SUserGender request;
    request.gender = gender;
    return send(request, callbacks);
}

bool MsgMan::setUserAge(int age, Callbacks callbacks) {
    C2SUserAge request;
    request.age = age;
    return send(request, callbacks);
}

bool MsgMan::getUserInfo(int64_t userId, Callbacks callbacks) {
    // Takes the id of any player, not just one's own, so the reply must be matched to the player
    // who was asked for.
    C2SUserInfo request;
    request.userId = userId;
    return send(request, callbacks);
}

bool MsgMan::getUserStats(int64_t userId, Callbacks callbacks) {
    C2SUserStats request;
    request.userId = userId;
    return send(request, callbacks);
}

bool MsgMan::resetStats(Callbacks callbacks) {
    C2SResetStats request;
    // The id is taken from Game rather than from the caller, so only the present player's
    // statistics can be named here.
    request.userId = Game::getInstance().player.id;
    return send(request, callbacks);
}

bool MsgMan::getUserNotice(Callbacks callbacks) {
    return send(C2SUserNotice(), callbacks);
}

// --- Turn-based matches

bool MsgMan::inviteOpponent(const std::string& opponentName, int bet, Callbacks callbacks) {
    // Finds the opponent by name; inviteOpponent2 does the same with an id and uses a different
    // message type.
    C2SInviteOpponent request;
    request.opponentName = opponentName;
    request.bet = bet;
    return send(request, callbacks);
}

bool MsgMan::inviteOpponent2(int64_t opponentId, int bet, Callbacks callbacks) {
    C2SInviteOpponent2 request;
    request.opponentId = opponentId;
    request.bet = bet;
    return send(request, callbacks);
}

bool MsgMan::matchMe(int bet, Callbacks callbacks) {
    // Names no opponent, only the stake. Nothing here compares the bet with what the player owns.
    C2SMatchMe request;
    request.bet = bet;
    return send(request, callbacks);
}

bool MsgMan::replyInvite(int64_t gamblingId, bool answer, Callbacks callbacks) {
    // Despite its name, this message is the answer to an invitation. Accepting and declining both
    // use it and differ only in the flag.
    C2SInviteOpponentMsg request;
    request.gamblingId = gamblingId;
    request.answer = answer;
    return send(request, callbacks);
}

bool MsgMan::rollDice(int64_t gamblingId, const Holds& holds, Callbacks callbacks) {
    // Sends which dice are held but no dice values, so the new roll can come only from the reply.
    C2SGamblingRoll request;
    request.gamblingId = gamblingId;
    request.held = holds;
    return send(request, callbacks);
}

bool MsgMan::sendGamblingResult(int64_t gamblingId, Box box, Callbacks callbacks) {
    C2SGamblingPartResult request;
    request.gamblingId = gamblingId;
    // Only the box is sent, without a score. It travels as the enum's number, so renumbering Box
    // would change what the server is told.
    request.dicePosition = static_cast<int>(box);
    return send(request, callbacks);
}

bool MsgMan::gamblingSurrender(int64_t gamblingId, Callbacks callbacks) {
    // Nothing is closed locally; the match stays as it is in the model until a reply is processed.
    C2SGamblingSurrender request;
    request.gamblingId = gamblingId;
    return send(request, callbacks);
}

bool MsgMan::getGamblingData(int64_t gamblingId, Callbacks callbacks) {
    C2SGamblingData request;
    request.gamblingId = gamblingId;
    return send(request, callbacks);
}

bool MsgMan::getGamblingProgress(int64_t gamblingId, Callbacks callbacks) {
    // The message names are easily confused: this one takes a match id, while C2SGamblingProgress,
    // used by getAllGamblingData, is sent without one.
    C2SGamblingSpecificProgress request;
    request.gamblingId = gamblingId;
    return send(request, callbacks);
}

bool MsgMan::getAllGamblingData(Callbacks callbacks) {
    return send(C2SGamblingProgress(), callbacks);
}

bool MsgMan::getAllGameData(Callbacks callbacks) {
    // A message of its own, not a combination of getAllGamblingData and getCurrentTournament, so
    // its replies may need processors of their own.
    return send(C2SGamblingAndTournamentInfo(), callbacks);
}

// --- Live matches

bool MsgMan::liveMatchMe(int bet, Callbacks callbacks) {
    C2SLiveMatchMe request;
    request.bet = bet;
    return send(request, callbacks);
}

bool MsgMan::liveMatchMeProgress(Callbacks callbacks) {
    // Passes no id, and MsgMan does not remember that a search was started. The caller decides
    // when to ask again and when to stop.
    return send(C2SLiveMatchMeProgress(), callbacks);
}

bool MsgMan::liveMatchMeCancel(Callbacks callbacks) {
    // Being sent does not prove that the search has ended; a match may have been found before the
    // request arrives.
    return send(C2SLiveMatchMeCancel(), callbacks);
}

bool MsgMan::liveMatchFriend(int64_t friendId, int bet, Callbacks callbacks) {
    C2SLiveMatchFriend request;
    request.friendId = friendId;
    request.bet = bet;
    return send(request, callbacks);
}

bool MsgMan::liveMatchFriendAnswer(int64_t friendId, bool result, Callbacks callbacks) {
    // The invitation is identified by the friend's id, as no match id is passed. The flag covers
    // both accepting and declining.
    C2SLiveMatchFriendAnswer request;
    request.friendId = friendId;
    request.result = result;
    return send(request, callbacks);
}

bool MsgMan::liveMatchFriendProgress(Callbacks callbacks) {
    return send(C2SLiveMatchFriendProgress(), callbacks);
}

bool MsgMan::liveMatchFriendCancel(Callbacks callbacks) {
    // Passes no friend id, unlike the request that started the invitation.
    return send(C2SLiveMatchFriendCancel(), callbacks);
}

bool MsgMan::liveGamblingData(int64_t liveGamblingId, Callbacks callbacks) {
    C2SLiveGamblingData request;
    request.liveGamblingId = liveGamblingId;
    return send(request, callbacks);
}

bool MsgMan::liveGamblingRoll(int64_t liveGamblingId, const Holds& holds, Callbacks callbacks) {
    // Works like rollDice, but live matches have their own ids and message types, so the two calls
    // cannot stand in for each other.
    C2SLiveGamblingRoll request;
    request.liveGamblingId = liveGamblingId;
    request.held = holds;
    return send(request, callbacks);
}

bool MsgMan::liveSendGamblingResult(int64_t liveGamblingId, Box box, Callbacks callbacks) {
    C2SLiveGamblingPartResult request;
    request.liveGamblingId = liveGamblingId;
    // The field is called position here and dicePosition in the other two result messages; all
    // three carry the number of the box.
    request.position = static_cast<int>(box);
    return send(request, callbacks);
}

bool MsgMan::liveGamblingProgress(int64_t liveGamblingId, int64_t timestamp, Callbacks callbacks) {
    C2SLiveGamblingProgress request;
    request.liveGamblingId = liveGamblingId;
    // MsgMan keeps no timestamp between calls, so the caller must supply the right one with each
    // poll.
    request.timestamp = timestamp;
    return send(request, callbacks);
}

bool MsgMan::liveMatchSurrender(int64_t liveGamblingId, Callbacks callbacks) {
    C2SLiveGamblingSurrender request;
    request.liveGamblingId = liveGamblingId;
    return send(request, callbacks);
}

// --- Tournaments

bool MsgMan::getCurrentTournament(Callbacks callbacks) {
    return send(C2SCurrentTournament(), callbacks);
}

bool MsgMan::enterTournament(int64_t tournamentId, Callbacks callbacks) {
    // Only the tournament is named, not its entry fee, so the price that the player was shown is
    // not part of the request.
    C2SEnterTournament request;
    request.tournamentId = tournamentId;
    return send(request, callbacks);
}

bool MsgMan::getTournamentMatchData(int64_t serialNumber, Callbacks callbacks) {
    C2STournamentData request;
    // The serial number belongs to one run, not to the tournament, because a player may have
    // several runs open at once.
    request.serialNumber = serialNumber;
    return send(request, callbacks);
}

bool MsgMan::tournamentRoll(int64_t serialNumber, const Holds& holds, Callbacks callbacks) {
    C2STournamentRoll request;
    // Carries the run's serial number alone; the tournament id is not needed to find the run.
    request.serialNumber = serialNumber;
    request.held = holds;
    return send(request, callbacks);
}

bool MsgMan::sendTournamentResult(int64_t serialNumber, Box box, Callbacks callbacks) {
    C2STournamentPartResult request;
    request.serialNumber = serialNumber;
    // As in a match, the box goes out as a number and the score is left out.
    // TournamentMatch::recordMove is not called here.
    request.dicePosition = static_cast<int>(box);
    return send(request, callbacks);
}

bool MsgMan::getTournamentHistory(int64_t lastTournamentId, Callbacks callbacks) {
    C2STournamentRecord request;
    // No place in the list is remembered here, so the caller passes the last id itself to go on
    // from there.
    request.lastTournamentId = lastTournamentId;
    return send(request, callbacks);
}

bool MsgMan::getCurrentTournamentStandings(int index, Callbacks callbacks) {
    C2SCurrentTournamentStandings request;
    // The caller also keeps the index. The two leaderboards use separate messages, so an index
    // into one says nothing about the other.
    request.index = index;
    return send(request, callbacks);
}

bool MsgMan::getGlobalTournamentStandings(int index, Callbacks callbacks) {
    C2SGlobalTournamentStandings request;
    request.index = index;
    return send(request, callbacks);
}

// --- Friends, chat and gifts

bool MsgMan::getFriendList(Callbacks callbacks) {
    return send(C2SFriendList(), callbacks);
}

bool MsgMan::inviteFriend(const std::string& friendName, Callbacks callbacks) {
    // Friends are invited by name, while replyFriendInvite answers by the sender's id.
    C2SFriendInvite request;
    request.friendName = friendName;
    return send(request, callbacks);
}

bool MsgMan::getInvitationList(Callbacks callbacks) {
    return send(C2SFriendInvitationList(), callbacks);
}

bool MsgMan::replyFriendInvite(int64_t senderId, bool answer, Callbacks callbacks) {
    C2SFriendInvitationAnswer request;
    request.senderId = senderId;
    request.answer = answer;
    return send(request, callbacks);
}

bool MsgMan::sendGamblingChat(int64_t opponentId, const std::string& content, Callbacks callbacks) {
    C2SGamblingChat request;
    // The text is addressed to a player and not to a match, so no match id is passed along with
    // it.
    request.opponentId = opponentId;
    request.content = content;
    return send(request, callbacks);
}

bool MsgMan::getGamblingChatData(int64_t opponentId, ChatPage page, int recordId, Callbacks callbacks) {
    C2SGamblingChatRecord request;
    request.opponentId = opponentId;
    // The page goes out as the number of its ChatPage value, and recordId is the record that the
    // page is counted from. Changing the order of that enum would change the meaning of the
    // request.
    request.recordType = static_cast<int>(page);
    request.recordId = recordId;
    return send(request, callbacks);
}

bool MsgMan::getAllGamblingChatData(int64_t opponentId, Callbacks callbacks) {
    // Takes no page or record id, in contrast to getGamblingChatData.
    C2SGamblingChatProgress request;
    request.opponentId = opponentId;
    return send(request, callbacks);
}

bool MsgMan::giveGift(int64_t giftId, int64_t opponentId, int64_t gamblingId, Callbacks callbacks) {
    C2SGiftGive request;
    request.giftId = giftId;
    request.opponentId = opponentId;
    // For a gift outside a match, ReceivedGift::kNoMatch, which is -1, is the id that the gift
    // record uses.
    request.gamblingId = gamblingId;
    return send(request, callbacks);
}

bool MsgMan::getReceivedGiftList(int64_t userId, int index, Callbacks callbacks) {
    C2SGiftReceivedList request;
    request.userId = userId;
    // The caller keeps the index from one call to the next.
    request.index = index;
    return send(request, callbacks);
}

// --- Rewards and news

bool MsgMan::lotteryRoll(Callbacks callbacks) {
    // Sends no stake and no guess, so the outcome can be learned only from the reply.
    return send(C2SLottery(), callbacks);
}

bool MsgMan::receiveLuckCardLottery(int64_t serialNumber, Callbacks callbacks) {
    C2SReceiveLuckCardLottery request;
    request.serialNumber = serialNumber;
    return send(request, callbacks);
}

bool MsgMan::buyLuckCardLottery(int64_t serialNumber, Callbacks callbacks) {
    // Passes the same single field as receiveLuckCardLottery. Only the message type tells buying
    // from receiving, so the two must not be swapped.
    C2SBuyLuckCardLottery request;
    request.serialNumber = serialNumber;
    return send(request, callbacks);
}

bool MsgMan::receiveReward(RewardType reward, Callbacks callbacks) {
    C2SReceiveReward request;
    // Sends which reward is meant, as the enum's number, but not its amount.
    request.rewardType = static_cast<int>(reward);
    return send(request, callbacks);
}

bool MsgMan::getFirstDoubleList(Callbacks callbacks) {
    return send(C2SFirstDouble(), callbacks);
}

bool MsgMan::getAnnouncement(int lastAnnouncementId, Callbacks callbacks) {
    C2SAnnouncement request;
    request.lastAnnouncementId = lastAnnouncementId;
    // The language is read at each call, so a change of language takes effect with the next
    // request.
    request.language = qel::Localization::getInstance().getCurrentLanguage();
    return send(request, callbacks);
}
