#pragma once

#include "Classes/protocol/DiceFields.h"
#include "Classes/protocol/Message.h"
#include "Classes/protocol/TournamentMessages.h"

#include <cstdint>
#include <string>
#include <vector>

/// One player's side of a turn-based match.
struct GamblingDataItem : qel::StreamRecord<GamblingDataItem> {
    int64_t useId = 0; ///< The card's owner.
    BoxValues boxes{};
    int64_t lastGiftId = 0;           ///< The last gift received in the match, or -1.
    std::vector<int64_t> newGiftList; ///< The gifts received and not yet shown.

    static void fields(auto& self, auto&& field) {
        field("useId", self.useId);
        boxFields(self.boxes, field);
        field("lastGiftId", self.lastGiftId);
        field("newGiftList", self.newGiftList);
    }
};

/// A turn-based match in a list.
struct GamblingProgressItem : qel::StreamRecord<GamblingProgressItem> {
    int64_t gamblingId = 0;
    int bet = 0;
    int status = 0; ///< A MatchStatus.
    int64_t opponentId = 0;
    std::string opponentName;
    std::string opponentPortrait;
    int64_t timeDifference = 0; ///< When the last move was made.
    int dicePosition = 0;       ///< The box that the opponent filled last, or -1.
    int diceScore = 0;
    int64_t startTime = 0;

    static void fields(auto& self, auto&& field) {
        field("gamblingId", self.gamblingId);
        field("bet", self.bet);
        field("status", self.status);
        field("opponentId", self.opponentId);
        field("opponentName", self.opponentName);
        field("opponentPortrait", self.opponentPortrait);
        field("timeDifference", self.timeDifference);
        field("dicePosition", self.dicePosition);
        field("diceScore", self.diceScore);
        field("startTime", self.startTime);
    }
};

/// Starts a match against the player of that name.
struct C2SInviteOpponent : Request<C2SInviteOpponent, 100014> {
    std::string opponentName;
    int bet = 0;

    static void fields(auto& self, auto&& field) {
        field("opponentName", self.opponentName);
        field("bet", self.bet);
    }
};

/// Starts a match against the player with that id.
struct C2SInviteOpponent2 : Request<C2SInviteOpponent2, 100025> {
    int64_t opponentId = 0;
    int bet = 0;

    static void fields(auto& self, auto&& field) {
        field("opponentId", self.opponentId);
        field("bet", self.bet);
    }
};

/// Starts a match against a random opponent.
struct C2SMatchMe : Request<C2SMatchMe, 100021> {
    int bet = 0; ///< -1 lets the server pick.

    static void fields(auto& self, auto&& field) { field("bet", self.bet); }
};

/// Accepts or refuses an invitation to a match.
struct C2SInviteOpponentMsg : Request<C2SInviteOpponentMsg, 100015> {
    int64_t gamblingId = 0;
    bool answer = false;

    static void fields(auto& self, auto&& field) {
        field("gamblingId", self.gamblingId);
        field("answer", self.answer);
    }
};

/// Rolls the dice that are not held.
struct C2SGamblingRoll : Request<C2SGamblingRoll, 100020> {
    int64_t gamblingId = 0;
    HoldFlags held{};

    static void fields(auto& self, auto&& field) {
        field("gamblingId", self.gamblingId);
        heldFields(self.held, field);
    }
};

/// Scores the current dice in one box of my card.
struct C2SGamblingPartResult : Request<C2SGamblingPartResult, 100016> {
    int64_t gamblingId = 0;
    int dicePosition = 0;

    static void fields(auto& self, auto&& field) {
        field("gamblingId", self.gamblingId);
        field("dicePosition", self.dicePosition);
    }
};

/// Gives a match up.
struct C2SGamblingSurrender : Request<C2SGamblingSurrender, 100019> {
    int64_t gamblingId = 0;

    static void fields(auto& self, auto&& field) { field("gamblingId", self.gamblingId); }
};

/// Asks for the score cards of a match.
struct C2SGamblingData : Request<C2SGamblingData, 100018> {
    int64_t gamblingId = 0;

    static void fields(auto& self, auto&& field) { field("gamblingId", self.gamblingId); }
};

/// Polls my matches.
struct C2SGamblingProgress : Request<C2SGamblingProgress, 100017> {};

/// Asks for the list entry of one match.
struct C2SGamblingSpecificProgress : Request<C2SGamblingSpecificProgress, 100027> {
    int64_t gamblingId = 0;

    static void fields(auto& self, auto&& field) { field("gamblingId", self.gamblingId); }
};

/// Asks for all my running matches and tournament runs.
struct C2SGamblingAndTournamentInfo : Request<C2SGamblingAndTournamentInfo, 100026> {};

/// The outcome of the search for a random opponent.
struct S2CMatchMe : Reply<S2CMatchMe, 200022> {
    int bet = 0;
    bool result = false;
    int64_t gamblingId = 0;

    static void fields(auto& self, auto&& field) {
        field("bet", self.bet);
        field("result", self.result);
        field("gamblingId", self.gamblingId);
    }
};

/// Confirms my answer to an invitation.
struct S2CInviteOpponentMsg : Reply<S2CInviteOpponentMsg, 200017> {
    int64_t gamblingId = 0;
    bool answer = false;

    static void fields(auto& self, auto&& field) {
        field("gamblingId", self.gamblingId);
        field("answer", self.answer);
    }
};

/// The dice after my roll.
struct S2CGamblingRoll : Reply<S2CGamblingRoll, 200020> {
    int64_t gamblingId = 0;
    DiceFaces dice{};

    static void fields(auto& self, auto&& field) {
        field("gamblingId", self.gamblingId);
        diceFields(self.dice, field);
    }
};

/// I have given the match up.
struct S2CGamblingSurrender : Reply<S2CGamblingSurrender, 200021> {
    int64_t gamblingId = 0;

    static void fields(auto& self, auto&& field) { field("gamblingId", self.gamblingId); }
};

/// The state of a match, with both score cards.
struct S2CGamblingData : Reply<S2CGamblingData, 200019> {
    int64_t gamblingId = 0;
    int bet = 0;
    int status = 0; ///< A MatchStatus.
    GamblingDataItem myData;
    GamblingDataItem opponentData;

    static void fields(auto& self, auto&& field) {
        field("gamblingId", self.gamblingId);
        field("bet", self.bet);
        field("status", self.status);
        field("myData", self.myData);
        field("opponentData", self.opponentData);
    }
};

/// Matches to add or bring up to date.
struct S2CGamblingProgress : Reply<S2CGamblingProgress, 200018> {
    std::vector<GamblingProgressItem> gamblingProgressList;

    static void fields(auto& self, auto&& field) { field("gamblingProgressList", self.gamblingProgressList); }
};

/// One match to add or bring up to date.
struct S2CGamblingSpecificProgress : Reply<S2CGamblingSpecificProgress, 200028> {
    GamblingProgressItem gamblingSpecificProgress;

    static void fields(auto& self, auto&& field) { field("gamblingSpecificProgress", self.gamblingSpecificProgress); }
};

/// All my running matches and tournament runs, in place of those that the client holds.
struct S2CGamblingAndTournamentInfo : Reply<S2CGamblingAndTournamentInfo, 200027> {
    std::vector<GamblingProgressItem> gamblingList;
    std::vector<TournamentDataItem> currentTournamentList;

    static void fields(auto& self, auto&& field) {
        field("gamblingList", self.gamblingList);
        field("currentTournamentList", self.currentTournamentList);
    }
};

/// The matches in which a gift is waiting.
struct S2CGamblingNewGiftMark : Reply<S2CGamblingNewGiftMark, 200026> {
    std::vector<int64_t> gamblingIdList;

    static void fields(auto& self, auto&& field) { field("gamblingIdList", self.gamblingIdList); }
};

/// Pushed when the opponent has acted in a match.
struct S2CGamblingPlayPush : Reply<S2CGamblingPlayPush, 200059> {
    std::string gamblingId; ///< In decimal digits.

    static void fields(auto& self, auto&& field) { field("gamblingId", self.gamblingId); }
};
