/*
 * Takes in announcements, lottery and lucky card draws, and reports how the player answers the
 * request to rate the app. Draws are stored before their event is raised, so that listeners find
 * the result in place. The lottery countdown is set here from the server's time and is then
 * lowered by LogicMan::update.
 */
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/events/EventMan.h"
#include "Classes/logic/model/Game.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/logic/services/Track.h"
#include "Classes/protocol/RewardMessages.h"

using qel::TrackHelper;

// The id kept is that of the last item in the list, not the highest. An empty list leaves it as it
// was.
void LogicMan::onPrtcAnnouncement(const S2CAnnouncement& reply) {
    for (const AnnouncementItem& item : reply.announcementList) {
        m_announcements.push_back({item.title, item.content});
        Game::getInstance().lastAnnounceId = item.announcementId;
    }
}

// The profile reply uses this too. The argument is the time left, not the length of a whole cycle,
// which comes from the configuration.
void LogicMan::restartLotteryCountdown(int seconds) {
    m_lotteryCycle = ConfigMan::getInstance().getGlobalConfig().lotteryCycle;
    m_lotteryLeftTime = seconds;
}

void LogicMan::onPrtcLottery(const S2CLottery& reply) {
    restartLotteryCountdown(reply.nextLotteryTime);
    m_lotteryId = reply.lotteryId;
    // An id that the configuration does not know only skips the tracking; the result is still
    // announced.
    if (const LotteryConfigItem* sector = ConfigMan::getInstance().getLottery(reply.lotteryId))
        Track::lotteryResult(LotteryPrize{sector->type}, sector->count);
    EventMan::raise(kEventTypeLotteryResult);
}

void LogicMan::onPrtcLuckCardLottery(const S2CLuckCardLottery& reply) {
    Player::LuckCard draw;
    draw.serialId = reply.serialNumber;
    draw.prevSerialId = reply.causeSerialNumber;
    draw.matchId = reply.matchId;
    for (const LuckCardItem& card : reply.luckCardList)
        draw.addCard(LuckCardPrize{card.type}, card.count);
    // The draw is complete before it is handed over, and no event follows when addLuckCard returns
    // false.
    if (m_player.addLuckCard(draw))
        EventMan::raise(kEventTypeLuckCardLottery);
}

void LogicMan::onPrtcNextBonusShareTime(const S2CShareBonusTime& reply) {
    m_player.nextTimeToBonusShare = reply.nextTimeToBonusShare;
}

void LogicMan::onRateConnectMarketFailed() {
    Track::rate(TrackHelper::kRateFailed);
}

void LogicMan::onRateDidAttemptToRateApp() {
    // With a reward of 0 nothing is claimed, but the answer is tracked all the same.
    if (ConfigMan::getInstance().getRateReward() > 0)
        MsgMan::getInstance().receiveReward(RewardType::Rating);
    Track::rate(TrackHelper::kRateAgreed);
}

void LogicMan::onRateDidDeclineToRateApp() {
    Track::rate(TrackHelper::kRateDeclined);
}

void LogicMan::onRateDidRequestReminderToRateApp() {
    Track::rate(TrackHelper::kRateRemind);
}
