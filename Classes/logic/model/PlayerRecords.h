#pragma once

#include "Classes/logic/rules/Codes.h"
#include "framework/core/streams/Record.h"

#include <cstdint>
#include <string>
#include <vector>

/// A player's statistics.
struct PlayerStats : qel::Record<PlayerStats> {
    int gamesPlayed = 0;
    int wins = 0;
    int losses = 0;
    int ties = 0;
    int forfeits = 0;
    int highestScore = 0;
    int lowestScore = 0;
    int averageScore = 0;

    /// In per cent of the games played.
    float getWinRatio() const { return percentOfGames(wins); }
    float getLossRatio() const { return percentOfGames(losses); }
    float getTieRatio() const { return percentOfGames(ties); }
    float getForfeitRatio() const { return percentOfGames(forfeits); }

    void resetData() { *this = {}; }

    static void fields(auto& self, auto&& field) {
        field("game_played", self.gamesPlayed);
        field("wins", self.wins);
        field("losses", self.losses);
        field("ties", self.ties);
        field("forfeits", self.forfeits);
        field("highest_score", self.highestScore);
        field("lowest_score", self.lowestScore);
        field("average_score", self.averageScore);
    }

private:
    float percentOfGames(int count) const;
};

/// A gift that a player has received.
struct ReceivedGift : qel::Record<ReceivedGift> {
    /// The match id of a gift that is sent outside a match.
    static constexpr int64_t kNoMatch = -1;

    int64_t giftId = -1;
    int64_t matchId = kNoMatch;
    int64_t giverId = 0;
    std::string giverName;
    std::string giverPortrait;
    int64_t receiveTime = 0;
    bool isNew = false;

    void resetData() { *this = {}; }

    static void fields(auto& self, auto&& field) {
        field("tid", self.giftId);
        field("gamblingID", self.matchId);
        field("giverID", self.giverId);
        field("giverName", self.giverName);
        field("giverPortrait", self.giverPortrait);
        field("receiveTime", self.receiveTime);
        field("newGift", qel::asInteger(self.isNew));
    }
};

/// A deal of luck cards, in the order in which they turn up.
class LuckCardDraw : public qel::Record<LuckCardDraw> {
public:
    int64_t serialId = 0;
    int64_t prevSerialId = 0; ///< The draw that this one was bought after.
    int64_t matchId = 0;      ///< The match or tournament run that earned it.

    void addCard(LuckCardPrize type, int count);
    std::size_t getCardCount() const { return m_cards.size(); }
    LuckCardPrize getRewardType(std::size_t index) const;
    int getRewardCount(std::size_t index) const;

    /// Clears the ids and leaves the cards.
    void resetData() { serialId = prevSerialId = matchId = 0; }

    static void fields(auto& self, auto&& field) {
        field("serialID", self.serialId);
        field("prevSerialID", self.prevSerialId);
        field("matchID", self.matchId);
        field("cardList", self.m_cards);
    }

private:
    std::vector<int64_t> m_cards; ///< The type in the high half, the count in the low one.
};
