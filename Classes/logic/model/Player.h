#pragma once

#include "Classes/logic/model/ChatMessageMan.h"
#include "Classes/logic/model/FriendMan.h"
#include "Classes/logic/model/GameMatch.h"
#include "Classes/logic/model/PlayerRecords.h"
#include "Classes/logic/model/Tournament.h"

#include <deque>
#include <map>

/// The order within each of the hub's lists: whatever happened last comes first.
struct GameMatchSorter {
    bool operator()(const GameMatchPtr& a, const GameMatchPtr& b) const;
};

/// Everything known about a user: profile, currencies, matches, gifts, friends, chats and tournaments.
class Player : public qel::Record<Player> {
public:
    using Stats = PlayerStats;
    using Gift = ReceivedGift;
    using LuckCard = LuckCardDraw;
    using MatchList = std::deque<GameMatchPtr>;

    static constexpr std::size_t kMaxFinishedMatches = 10;

    int64_t id = 0;
    std::string name;
    int age = 0;
    int gender = -1; ///< -1 while not given.
    int diamond = 0;
    int gold = 0;
    int level = 0;
    int exp = 0;
    std::string portrait; ///< A URL.
    bool hasNewGift = false;
    bool hasNewInvitation = false;
    int64_t nextTimeToBonusShare = 0;
    Stats stats;
    ChatMessageMan chat;
    FriendMan friends;
    Tournament tournament;

    /// Keeps a copy and files it by its status. Null when the id is taken or the match has no status.
    GameMatchPtr addGameMatch(const GameMatch& match);
    /// Files the match anew, if it is one of this player's own.
    void onMatchStatusChange(const GameMatch& match);
    void removeGameMatch(int64_t matchId);
    void clearAllMatches();
    void sortAllMatches();

    GameMatchPtr getMatchByID(int64_t matchId) const;
    GameMatchPtr getMatchByOppID(int64_t opponentId) const;
    /// In the order of their ids.
    MatchList getAllMatches() const;
    MatchList getAllMatchesByOppID(int64_t opponentId) const;
    const MatchList& getMyTurnMatches() const { return m_myTurn; }
    const MatchList& getTheirTurnMatches() const { return m_theirTurn; }
    const MatchList& getFinishedMatches() const { return m_finished; }

    const std::vector<Gift>& getGifts() const { return m_gifts; }
    std::vector<Gift>& getGifts() { return m_gifts; }
    void addGift(const Gift& gift) { m_gifts.push_back(gift); }
    void clearGifts() { m_gifts.clear(); }

    /// False when a draw with that serial id is held already.
    bool addLuckCard(const LuckCard& draw) { return m_luckCards.emplace(draw.serialId, draw).second; }
    const LuckCard* getLuckCardByID(int64_t serialId) const;
    const LuckCard* getLuckCardByMatchID(int64_t matchId) const;
    const LuckCard* getFirstLuckCard() const;
    /// The draw that was bought after that one.
    const LuckCard* getNextLuckCard(int64_t serialId) const;
    void removeLuckCardByID(int64_t serialId) { m_luckCards.erase(serialId); }
    void removeLuckCardByMatchID(int64_t matchId);

    /// Forgets everything but the time of the next share bonus.
    void resetData();

    void decode(const qel::JsonStream& stream) override;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("age", self.age);
        field("gender", self.gender);
        field("diamond", self.diamond);
        field("gold", self.gold);
        field("level", self.level);
        field("exp", self.exp);
        field("portrait", self.portrait);
        field("newgift", qel::asInteger(self.hasNewGift));
        field("newinvite", qel::asInteger(self.hasNewInvitation));
        field("nextTimeToBonusShare", self.nextTimeToBonusShare);
        field("stats", self.stats);
        field("gamematchmap", self.m_matches);
        field("chatmsg", self.chat);
        field("friends", self.friends);
        field("tournament", self.tournament);
        field("luckcards", self.m_luckCards);
    }

private:
    std::array<MatchList*, 3> allLists() { return {&m_myTurn, &m_theirTurn, &m_finished}; }
    MatchList* listFor(const GameMatch& match);
    void file(const GameMatchPtr& match);
    void unfile(const GameMatchPtr& match);

    std::map<int64_t, GameMatchPtr> m_matches;
    MatchList m_myTurn;
    MatchList m_theirTurn;
    MatchList m_finished;
    std::vector<Gift> m_gifts;
    std::map<int64_t, LuckCard> m_luckCards;
};
