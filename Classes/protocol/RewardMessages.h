#pragma once

#include "Classes/protocol/Message.h"

#include <cstdint>
#include <string>
#include <vector>

/// The prize on one luck card.
struct LuckCardItem : qel::StreamRecord<LuckCardItem> {
    int type = 0; ///< A LuckCardPrize.
    int count = 0;

    static void fields(auto& self, auto&& field) {
        field("type", self.type);
        field("count", self.count);
    }
};

/// A piece of news for the players.
struct AnnouncementItem : qel::StreamRecord<AnnouncementItem> {
    int announcementId = 0;
    std::string title;
    std::string content;

    static void fields(auto& self, auto&& field) {
        field("announcementId", self.announcementId);
        field("title", self.title);
        field("content", self.content);
    }
};

/// Spins the lottery wheel.
struct C2SLottery : Request<C2SLottery, 100034> {};

/// Claims the prize of a luck-card draw.
struct C2SReceiveLuckCardLottery : Request<C2SReceiveLuckCardLottery, 100035> {
    int64_t serialNumber = 0;

    static void fields(auto& self, auto&& field) { field("serialNumber", self.serialNumber); }
};

/// Buys the draw that follows this one.
struct C2SBuyLuckCardLottery : Request<C2SBuyLuckCardLottery, 100036> {
    int64_t serialNumber = 0;

    static void fields(auto& self, auto&& field) { field("serialNumber", self.serialNumber); }
};

/// Asks which products I have bought before.
struct C2SFirstDouble : Request<C2SFirstDouble, 100037> {};

/// Claims the reward for rating or sharing.
struct C2SReceiveReward : Request<C2SReceiveReward, 100046> {
    int rewardType = 0; ///< A RewardType.

    static void fields(auto& self, auto&& field) { field("rewardType", self.rewardType); }
};

/// Asks for the announcements after the last one shown.
struct C2SAnnouncement : Request<C2SAnnouncement, 100047> {
    int lastAnnouncementId = 0;
    std::string language;

    static void fields(auto& self, auto&& field) {
        field("lastAnnouncementId", self.lastAnnouncementId);
        field("language", self.language);
    }
};

/// Where the wheel stops.
struct S2CLottery : Reply<S2CLottery, 200034> {
    int lotteryId = 0;       ///< An index into the configuration's sectors.
    int nextLotteryTime = 0; ///< Seconds until the next free spin.

    static void fields(auto& self, auto&& field) {
        field("lotteryId", self.lotteryId);
        field("nextLotteryTime", self.nextLotteryTime);
    }
};

/// A luck-card draw, with the cards in the order in which they turn up.
struct S2CLuckCardLottery : Reply<S2CLuckCardLottery, 200035> {
    int64_t serialNumber = 0;
    int64_t causeSerialNumber = 0; ///< The draw that this one was bought after.
    int64_t matchId = 0;           ///< The match or tournament run that earned it.
    std::vector<LuckCardItem> luckCardList;

    static void fields(auto& self, auto&& field) {
        field("serialNumber", self.serialNumber);
        field("causeSerialNumber", self.causeSerialNumber);
        field("matchId", self.matchId);
        field("luckCardList", self.luckCardList);
    }
};

/// The products that I have bought before, which no longer deliver double.
struct S2CFirstDouble : Reply<S2CFirstDouble, 200036> {
    std::vector<std::string> firstDoubleList;

    static void fields(auto& self, auto&& field) { field("firstDoubleList", self.firstDoubleList); }
};

/// The outcome of a claim.
struct S2CReceiveReward : Reply<S2CReceiveReward, 200048> {
    int rewardType = 0;
    int receiveResult = 0;

    static void fields(auto& self, auto&& field) {
        field("rewardType", self.rewardType);
        field("receiveResult", self.receiveResult);
    }
};

/// New announcements, oldest first.
struct S2CAnnouncement : Reply<S2CAnnouncement, 200049> {
    std::vector<AnnouncementItem> announcementList;

    static void fields(auto& self, auto&& field) { field("announcementList", self.announcementList); }
};

/// The server time from which sharing earns a bonus again.
struct S2CShareBonusTime : Reply<S2CShareBonusTime, 200050> {
    int64_t nextTimeToBonusShare = 0;

    static void fields(auto& self, auto&& field) { field("nextTimeToBonusShare", self.nextTimeToBonusShare); }
};
