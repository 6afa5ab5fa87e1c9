#pragma once

#include "Classes/protocol/DiceFields.h"
#include "Classes/protocol/Message.h"

#include <cstdint>
#include <string>
#include <vector>

// A tournament's id is its date, written as the number YYYYMMDD. A run is one solo game in it.

/// One of my open runs.
struct TournamentDataItem : qel::StreamRecord<TournamentDataItem> {
    int64_t tournamentId = 0;
    int64_t serialNumber = 0;
    BoxValues boxes{};

    static void fields(auto& self, auto&& field) {
        field("tournamentId", self.tournamentId);
        field("serialNumber", self.serialNumber);
        boxFields(self.boxes, field);
    }
};

/// A prize that I have won.
struct TournamentPrizeItem : qel::StreamRecord<TournamentPrizeItem> {
    int64_t tournamentId = 0;
    int rank = 0;
    int prize = 0;

    static void fields(auto& self, auto&& field) {
        field("tournamentId", self.tournamentId);
        field("rank", self.rank);
        field("prize", self.prize);
    }
};

/// My result in a past tournament.
struct TournamentRecordItem : qel::StreamRecord<TournamentRecordItem> {
    int64_t tournamentId = 0;
    int tournamentDate = 0;
    int score = 0;
    int rank = 0;
    int prize = 0;

    static void fields(auto& self, auto&& field) {
        field("tournamentId", self.tournamentId);
        field("tournamentDate", self.tournamentDate);
        field("score", self.score);
        field("rank", self.rank);
        field("prize", self.prize);
    }
};

/// One row of a leaderboard.
struct TournamentStandingsItem : qel::StreamRecord<TournamentStandingsItem> {
    int rank = 0;
    std::string userName;
    std::string portrait;
    int score = 0;

    static void fields(auto& self, auto&& field) {
        field("rank", self.rank);
        field("userName", self.userName);
        field("portrait", self.portrait);
        field("score", self.score);
    }
};

/// Asks for today's tournament.
struct C2SCurrentTournament : Request<C2SCurrentTournament, 100038> {};

/// Starts a run.
struct C2SEnterTournament : Request<C2SEnterTournament, 100039> {
    int64_t tournamentId = 0;

    static void fields(auto& self, auto&& field) { field("tournamentId", self.tournamentId); }
};

/// Asks for the card of a run.
struct C2STournamentData : Request<C2STournamentData, 100040> {
    int64_t serialNumber = 0;

    static void fields(auto& self, auto&& field) { field("serialNumber", self.serialNumber); }
};

/// Rolls the dice that are not held.
struct C2STournamentRoll : Request<C2STournamentRoll, 100041> {
    int64_t serialNumber = 0;
    HoldFlags held{};

    static void fields(auto& self, auto&& field) {
        field("serialNumber", self.serialNumber);
        heldFields(self.held, field);
    }
};

/// Scores the current dice in one box of a run.
struct C2STournamentPartResult : Request<C2STournamentPartResult, 100042> {
    int64_t serialNumber = 0;
    int dicePosition = 0;

    static void fields(auto& self, auto&& field) {
        field("serialNumber", self.serialNumber);
        field("dicePosition", self.dicePosition);
    }
};

/// Asks for a page of my results before a tournament.
struct C2STournamentRecord : Request<C2STournamentRecord, 100043> {
    int64_t lastTournamentId = 0;

    static void fields(auto& self, auto&& field) { field("lastTournamentId", self.lastTournamentId); }
};

/// Asks for a page of today's leaderboard.
struct C2SCurrentTournamentStandings : Request<C2SCurrentTournamentStandings, 100044> {
    int index = 0; ///< How many rows are listed already.

    static void fields(auto& self, auto&& field) { field("index", self.index); }
};

/// Asks for a page of the all-time leaderboard.
struct C2SGlobalTournamentStandings : Request<C2SGlobalTournamentStandings, 100045> {
    int index = 0; ///< How many rows are listed already.

    static void fields(auto& self, auto&& field) { field("index", self.index); }
};

/// Today's tournament and my place in it.
struct S2CCurrentTournament : Reply<S2CCurrentTournament, 200037> {
    int64_t tournamentId = 0;
    int entryFee = 0; ///< In diamonds; the first run is free.
    int tournamentHighestScore = 0;
    int myRank = 0;
    int myHighestScore = 0;
    int myPlayedCount = 0;
    int leftTime = 0; ///< Seconds until it ends.

    static void fields(auto& self, auto&& field) {
        field("tournamentId", self.tournamentId);
        field("entryFee", self.entryFee);
        field("tournamentHighestScore", self.tournamentHighestScore);
        field("myRank", self.myRank);
        field("myHighestScore", self.myHighestScore);
        field("myPlayedCount", self.myPlayedCount);
        field("leftTime", self.leftTime);
    }
};

/// The card of a run.
struct S2CTournamentData : Reply<S2CTournamentData, 200038> {
    int64_t tournamentId = 0;
    int64_t serialNumber = 0;
    int championScore = 0; ///< The score at which the progress bar is full.
    int circleScore = 0;   ///< The score at the bar's mark.
    BoxValues boxes{};

    static void fields(auto& self, auto&& field) {
        field("tournamentId", self.tournamentId);
        field("serialNumber", self.serialNumber);
        field("championScore", self.championScore);
        field("circleScore", self.circleScore);
        boxFields(self.boxes, field);
    }
};

/// The dice after my roll.
struct S2CTournamentRoll : Reply<S2CTournamentRoll, 200039> {
    int64_t serialNumber = 0;
    DiceFaces dice{};

    static void fields(auto& self, auto&& field) {
        field("serialNumber", self.serialNumber);
        diceFields(self.dice, field);
    }
};

/// The points written into a box of a run.
struct S2CTournamentPartResult : Reply<S2CTournamentPartResult, 200040> {
    int64_t serialNumber = 0;
    int dicePosition = 0;
    int diceScore = 0;

    static void fields(auto& self, auto&& field) {
        field("serialNumber", self.serialNumber);
        field("dicePosition", self.dicePosition);
        field("diceScore", self.diceScore);
    }
};

/// A page of my past results, newest first.
struct S2CTournamentRecord : Reply<S2CTournamentRecord, 200041> {
    std::vector<TournamentRecordItem> tournamentRecords;

    static void fields(auto& self, auto&& field) { field("tournamentRecords", self.tournamentRecords); }
};

/// A page of today's leaderboard.
struct S2CCurrentTournamentStandings : Reply<S2CCurrentTournamentStandings, 200042> {
    int myRank = 0;
    std::vector<TournamentStandingsItem> tournamentStandings;

    static void fields(auto& self, auto&& field) {
        field("myRank", self.myRank);
        field("tournamentStandings", self.tournamentStandings);
    }
};

/// A page of the all-time leaderboard.
struct S2CGlobalTournamentStandings : Reply<S2CGlobalTournamentStandings, 200043> {
    std::vector<TournamentStandingsItem> tournamentStandings;

    static void fields(auto& self, auto&& field) { field("tournamentStandings", self.tournamentStandings); }
};

/// A run was still open when its tournament ended.
struct S2CTournamentExpire : Reply<S2CTournamentExpire, 200044> {
    int64_t tournamentId = 0;
    int64_t serialNumber = 0;

    static void fields(auto& self, auto&& field) {
        field("tournamentId", self.tournamentId);
        field("serialNumber", self.serialNumber);
    }
};

/// My runs in a tournament.
struct S2CCurrentTournamentList : Reply<S2CCurrentTournamentList, 200045> {
    int64_t tournamentId = 0;
    std::vector<int64_t> serialNumberList;

    static void fields(auto& self, auto&& field) {
        field("tournamentId", self.tournamentId);
        field("serialNumberList", self.serialNumberList);
    }
};

/// Prizes that I have won.
struct S2CTournamentPrize : Reply<S2CTournamentPrize, 200046> {
    std::vector<TournamentPrizeItem> tournamentPrizeItemList;

    static void fields(auto& self, auto&& field) { field("tournamentPrizeItemList", self.tournamentPrizeItemList); }
};

/// I have entered the all-time leaderboard.
struct S2CEnterGlobalStanding : Reply<S2CEnterGlobalStanding, 200047> {
    int rank = 0;

    static void fields(auto& self, auto&& field) { field("rank", self.rank); }
};
