#pragma once

#include "Classes/protocol/DiceFields.h"
#include "Classes/protocol/Message.h"

#include <cstdint>
#include <string>

// Requests and challenges carry the bet as chosen; everywhere else "bet" is the stake after the entry fee.

/// One player's side of a live match.
struct LiveGamblingDataItem : qel::StreamRecord<LiveGamblingDataItem> {
    int64_t useId = 0; ///< The card's owner.
    BoxValues boxes{};

    static void fields(auto& self, auto&& field) {
        field("useId", self.useId);
        boxFields(self.boxes, field);
    }
};

/// Looks for a random opponent.
struct C2SLiveMatchMe : Request<C2SLiveMatchMe, 100048> {
    int bet = 0;

    static void fields(auto& self, auto&& field) { field("bet", self.bet); }
};

/// Polls the search for an opponent.
struct C2SLiveMatchMeProgress : Request<C2SLiveMatchMeProgress, 100049> {};

/// Ends the search for an opponent.
struct C2SLiveMatchMeCancel : Request<C2SLiveMatchMeCancel, 100050> {};

/// Challenges a friend.
struct C2SLiveMatchFriend : Request<C2SLiveMatchFriend, 100051> {
    int64_t friendId = 0;
    int bet = 0;

    static void fields(auto& self, auto&& field) {
        field("friendId", self.friendId);
        field("bet", self.bet);
    }
};

/// Accepts or rejects a friend's challenge.
struct C2SLiveMatchFriendAnswer : Request<C2SLiveMatchFriendAnswer, 100052> {
    bool result = false;
    int64_t friendId = 0;

    static void fields(auto& self, auto&& field) {
        field("result", self.result);
        field("friendId", self.friendId);
    }
};

/// Polls for the answer to my challenge.
struct C2SLiveMatchFriendProgress : Request<C2SLiveMatchFriendProgress, 100053> {};

/// Withdraws my challenge.
struct C2SLiveMatchFriendCancel : Request<C2SLiveMatchFriendCancel, 100054> {};

/// Asks for the state of a live match.
struct C2SLiveGamblingData : Request<C2SLiveGamblingData, 100055> {
    int64_t liveGamblingId = 0;

    static void fields(auto& self, auto&& field) { field("liveGamblingId", self.liveGamblingId); }
};

/// Rolls the dice that are not held.
struct C2SLiveGamblingRoll : Request<C2SLiveGamblingRoll, 100056> {
    int64_t liveGamblingId = 0;
    HoldFlags held{};

    static void fields(auto& self, auto&& field) {
        field("liveGamblingId", self.liveGamblingId);
        heldFields(self.held, field);
    }
};

/// Scores the current dice in one box of my card.
struct C2SLiveGamblingPartResult : Request<C2SLiveGamblingPartResult, 100057> {
    int64_t liveGamblingId = 0;
    int position = 0;

    static void fields(auto& self, auto&& field) {
        field("liveGamblingId", self.liveGamblingId);
        field("position", self.position);
    }
};

/// Polls for a state newer than the one held.
struct C2SLiveGamblingProgress : Request<C2SLiveGamblingProgress, 100058> {
    int64_t liveGamblingId = 0;
    int64_t timestamp = 0;

    static void fields(auto& self, auto&& field) {
        field("liveGamblingId", self.liveGamblingId);
        field("timestamp", self.timestamp);
    }
};

/// Gives a live match up.
struct C2SLiveGamblingSurrender : Request<C2SLiveGamblingSurrender, 100059> {
    int64_t liveGamblingId = 0;

    static void fields(auto& self, auto&& field) { field("liveGamblingId", self.liveGamblingId); }
};

/// How the search for an opponent stands.
struct S2CLiveMatchMe : Reply<S2CLiveMatchMe, 200051> {
    bool matched = false;
    int64_t opponentId = 0;
    std::string opponentName;
    std::string portraitUrl;
    int64_t liveGamblingId = 0;
    int bet = 0;
    int entryFee = 0;
    int userGold = 0;

    static void fields(auto& self, auto&& field) {
        field("matched", self.matched);
        field("opponentId", self.opponentId);
        field("opponentName", self.opponentName);
        field("portraitUrl", self.portraitUrl);
        field("liveGamblingId", self.liveGamblingId);
        field("bet", self.bet);
        field("entryFee", self.entryFee);
        field("userGold", self.userGold);
    }
};

/// The search has ended.
struct S2CLiveMatchMeCancel : Reply<S2CLiveMatchMeCancel, 200052> {};

/// The challenge is on its way.
struct S2CLiveMatchFriend : Reply<S2CLiveMatchFriend, 200053> {};

/// How a challenge stands.
struct S2CLiveMatchFriendAnswer : Reply<S2CLiveMatchFriendAnswer, 200054> {
    int result = 0; ///< A ChallengeAnswer.
    int64_t opponentId = 0;
    std::string opponentName;
    std::string portraitUrl;
    int64_t liveGamblingId = 0;
    int bet = 0;
    int entryFee = 0;
    int userGold = 0;

    static void fields(auto& self, auto&& field) {
        field("result", self.result);
        field("opponentId", self.opponentId);
        field("opponentName", self.opponentName);
        field("portraitUrl", self.portraitUrl);
        field("liveGamblingId", self.liveGamblingId);
        field("bet", self.bet);
        field("entryFee", self.entryFee);
        field("userGold", self.userGold);
    }
};

/// The challenge has been withdrawn.
struct S2CLiveMatchFriendCancel : Reply<S2CLiveMatchFriendCancel, 200055> {};

/// The state of a live match, with both score cards.
struct S2CLiveGamblingData : Reply<S2CLiveGamblingData, 200056> {
    int64_t liveGamblingId = 0;
    int bet = 0;
    int status = 0; ///< A LiveStatus.
    int64_t timestamp = 0;
    LiveGamblingDataItem myData;
    LiveGamblingDataItem opponentData;

    static void fields(auto& self, auto&& field) {
        field("liveGamblingId", self.liveGamblingId);
        field("bet", self.bet);
        field("status", self.status);
        field("timestamp", self.timestamp);
        field("myData", self.myData);
        field("opponentData", self.opponentData);
    }
};

/// The dice after my roll.
struct S2CLiveGamblingRoll : Reply<S2CLiveGamblingRoll, 200057> {
    int64_t liveGamblingId = 0;
    DiceFaces dice{};
    HoldFlags held{};
    int rollCount = 0; ///< The rolls of this turn, this one included.

    static void fields(auto& self, auto&& field) {
        field("liveGamblingId", self.liveGamblingId);
        diceFields(self.dice, field);
        heldFields(self.held, field);
        field("rollCount", self.rollCount);
    }
};

// Pushes carry ids and time stamps as decimal text.

/// Pushed when an opponent has been found.
struct S2CLiveMatchedPush : Reply<S2CLiveMatchedPush, 200060> {
    std::string opponentId;
    std::string opponentName;
    std::string portraitUrl;
    std::string liveGamblingId;
    int bet = 0;
    int entryFee = 0;
    int userGold = 0;

    static void fields(auto& self, auto&& field) {
        field("opponentId", self.opponentId);
        field("opponentName", self.opponentName);
        field("portraitUrl", self.portraitUrl);
        field("liveGamblingId", self.liveGamblingId);
        field("bet", self.bet);
        field("entryFee", self.entryFee);
        field("userGold", self.userGold);
    }
};

/// Pushed when a friend challenges me.
struct S2CLiveFriendNoticePush : Reply<S2CLiveFriendNoticePush, 200061> {
    std::string opponentId;
    std::string opponentName;
    std::string portraitUrl;
    int bet = 0;

    static void fields(auto& self, auto&& field) {
        field("opponentId", self.opponentId);
        field("opponentName", self.opponentName);
        field("portraitUrl", self.portraitUrl);
        field("bet", self.bet);
    }
};

/// Pushed when the friend has answered my challenge.
struct S2CLiveFriendAnswerPush : Reply<S2CLiveFriendAnswerPush, 200062> {
    bool result = false;
    std::string opponentId;
    std::string opponentName;
    std::string portraitUrl;
    std::string liveGamblingId;
    int bet = 0;
    int entryFee = 0;
    int userGold = 0;

    static void fields(auto& self, auto&& field) {
        field("result", self.result);
        field("opponentId", self.opponentId);
        field("opponentName", self.opponentName);
        field("portraitUrl", self.portraitUrl);
        field("liveGamblingId", self.liveGamblingId);
        field("bet", self.bet);
        field("entryFee", self.entryFee);
        field("userGold", self.userGold);
    }
};

/// Pushed when the opponent has filled a box.
struct S2CLiveGamblingPartResultPush : Reply<S2CLiveGamblingPartResultPush, 200063> {
    std::string liveGamblingId;
    std::string opponentId;
    int position = 0;
    int score = 0;
    std::string timestamp;
    int gamblingStatus = 0; ///< The LiveStatus after the move.

    static void fields(auto& self, auto&& field) {
        field("liveGamblingId", self.liveGamblingId);
        field("opponentId", self.opponentId);
        field("position", self.position);
        field("score", self.score);
        field("timestamp", self.timestamp);
        field("gamblingStatus", self.gamblingStatus);
    }
};

/// Pushed when a live match has ended.
struct S2CLiveGamblingResultPush : Reply<S2CLiveGamblingResultPush, 200064> {
    int result = 0; ///< The final LiveStatus.
    std::string opponentId;
    std::string opponentName;
    std::string portraitUrl;
    std::string liveGamblingId;
    int bet = 0;
    int userGold = 0;

    static void fields(auto& self, auto&& field) {
        field("result", self.result);
        field("opponentId", self.opponentId);
        field("opponentName", self.opponentName);
        field("portraitUrl", self.portraitUrl);
        field("liveGamblingId", self.liveGamblingId);
        field("bet", self.bet);
        field("userGold", self.userGold);
    }
};
